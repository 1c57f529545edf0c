#pragma once
// Builds node trees from templates (format: TemplateFormat.md beside this file). The template
// asset already holds every sprite it names, so instantiation is synchronous.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetStore.h"

namespace eng {

class Node;

class TemplateLoader {
public:
    // Builds the tree under `parent` (null: a new world root) and returns its root. Components
    // read their values and get their fields bound while the tree is still inactive, so their
    // first onShown sees a complete view; then the root takes its own "active" value. Faults
    // (unknown component type, bad value, missing field target) are logged one line each, with
    // the template and the node path, and the rest of the template is built.
    static Node* instantiate(const TemplateAsset& templ, Node* parent);

    // Every sprite address a template names: string values of keys "sprite" or "...Sprite", and
    // the strings of arrays under "sprites" or "...Sprites". In order of appearance, no repeats.
    static void collectSprites(const Json& json, std::vector<std::string>& out);
    static bool isSpriteKey(std::string_view key);
    static bool isSpriteListKey(std::string_view key);
};

}  // namespace eng
