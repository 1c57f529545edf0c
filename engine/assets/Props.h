#pragma once
// Read access to the values a template gives one component, with defaults for missing or
// mistyped values. Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1; vectors [x, y].
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

using Json = nlohmann::ordered_json;

class Props {
public:
    using SpriteResolver = std::function<SpritePtr(const std::string& address)>;
    Props(const Json& j, SpriteResolver sprites = {}) : _j(j), _sprites(std::move(sprites)) {}

    const Json& json() const { return _j; }
    bool has(const char* key) const { return _j.is_object() && _j.contains(key); }
    float getFloat(const char* key, float def = 0) const;
    int getInt(const char* key, int def = 0) const;
    bool getBool(const char* key, bool def = false) const;
    std::string getString(const char* key, const std::string& def = "") const;
    Vec2 getVec2(const char* key, Vec2 def = {}) const;
    Color getColor(const char* key, Color def = {}) const;
    // A sprite named by its address below "Assets/Bundles/" (e.g. "Images/Role/1.png"); the
    // template loader has loaded every sprite its template names before instantiation.
    SpritePtr getSprite(const char* key) const;
    SpritePtr sprite(const std::string& address) const { return _sprites ? _sprites(address) : nullptr; }

    static bool parseColor(const Json& v, Color& out);

private:
    const Json& _j;
    SpriteResolver _sprites;
};

}  // namespace eng
