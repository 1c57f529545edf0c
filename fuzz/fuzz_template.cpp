// The template loader on any text: read as the asset store reads it, then built under a root.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/TemplateLoader.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!eng::jsonDepthWithin(text)) return 0;
    eng::TemplateAsset t;
    t.address = "Assets/Bundles/Templates/Fuzz.json";
    t.json = eng::Json::parse(text, nullptr, false);
    if (t.json.is_discarded() || !t.json.is_object()) return 0;
    eng::Node* parent = eng::Node::create("UIRoot");
    parent->sizeDelta = {750, 1334};
    eng::TemplateLoader::instantiate(t, parent);
    eng::World::get().clear();
    eng::Log::clear();
    return 0;
}
