/*
 * Turns a table name into a path under the asset root, reads the whole file and parses it, giving
 * an empty optional after one logged error when the file can't be opened or isn't a JSON object.
 */
#include "game/definitions/DefinitionFile.h"

#include <fstream>
#include <iterator>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"

namespace definitions {

std::string tableAddress(const std::string& name) { return std::string(eng::AssetStore::kBundlePath) + "DataAssets/" + name + ".json"; }

std::optional<rec::Json> readTable(const std::string& name) {
    const std::string address = tableAddress(name);
    const std::string path = eng::AssetStore::get().root() + "/" + address;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        eng::Log::error("Failed to load asset at path: " + address);
        return std::nullopt;
    }
    std::string text(std::istreambuf_iterator<char>(in), {});
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    rec::Json j = rec::Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        eng::Log::error("Definition table " + address + " is not a JSON object");
        return std::nullopt;
    }
    return j;
}

}  // namespace definitions
