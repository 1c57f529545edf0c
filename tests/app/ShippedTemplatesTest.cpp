// Every template the game ships builds without a fault line: each component type it names is
// registered, and the fields it binds are exactly those its components declare (see the
// loader's field checks). Templates written inside a component's values (the toast's tip, the
// top bar's flying gold) are built too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/demo/EngineDemo.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/ui/GameComponents.h"

namespace fs = std::filesystem;

namespace {

// A component value that is itself a node tree.
bool isNodeTree(const eng::Json& v) { return v.is_object() && (v.contains("components") || v.contains("children")); }

void collectEmbedded(const eng::Json& node, const std::string& where, std::vector<std::pair<std::string, eng::Json>>& out) {
    if (!node.is_object()) return;
    if (node.contains("components") && node["components"].is_array())
        for (const auto& c : node["components"])
            if (c.is_object())
                for (auto it = c.begin(); it != c.end(); ++it)
                    if (isNodeTree(it.value())) out.emplace_back(where + "/" + it.key(), it.value());
    if (node.contains("children") && node["children"].is_array())
        for (const auto& ch : node["children"]) collectEmbedded(ch, where, out);
}

std::string faultLines() {
    std::string out;
    for (const auto& l : eng::Log::lines())
        if (l.rfind("Template ", 0) == 0) out += l + "\n";
    return out;
}

TEST(ShippedTemplates, BuildWithoutAFaultAndBindEveryDeclaredField) {
    registerGameComponents();
    app::EngineDemo::registerTypes();
    const fs::path dir = fs::path(PALACE_SOURCE_DIR) / "content/templates";
    std::vector<std::pair<std::string, eng::Json>> templates;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        const std::string rel = fs::relative(e.path(), dir).string();
        const eng::Json json = eng::Json::parse(in);
        templates.emplace_back(rel, json);
        collectEmbedded(json, rel, templates);
    }
    ASSERT_GE(templates.size(), 36u);  // 34 files and at least the two embedded trees named above

    for (const auto& [name, json] : templates) {
        eng::Log::clear();
        // Under a hidden parent nothing is shown, so no view starts up.
        eng::Node* hidden = eng::Node::create("Hidden");
        hidden->setActive(false);
        eng::TemplateAsset t{"Assets/Bundles/Templates/" + name, json, {}};
        EXPECT_TRUE(eng::TemplateLoader::instantiate(t, hidden)) << name;
        EXPECT_EQ(faultLines(), "") << name;
        eng::World::get().clear();
    }
}

}  // namespace
