#pragma once
// Read access to the values a template gives one component, with defaults for missing or
// mistyped values and for numbers out of the value's range (reported through Problem). Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1; vectors [x, y].
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

using Json = nlohmann::ordered_json;

class Props {
public:
    using SpriteResolver = std::function<SpritePtr(const std::string& address)>;
    // Told one line for each value refused (the template loader adds the file and the node).
    using Problem = std::function<void(const std::string& line)>;
    Props(const Json& j, SpriteResolver sprites = {}, Problem problem = {})
        : _j(j), _sprites(std::move(sprites)), _problem(std::move(problem)) {}

    // A JSON number as a whole number in int's range (a fraction is cut off), or nothing when it
    // is not a number or lies outside that range: 2.88889e+120 is refused, never converted.
    static std::optional<int> wholeNumber(const Json& v);
    // A JSON number within float's finite range, or nothing.
    static std::optional<float> realNumber(const Json& v);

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
    // Reports `key`'s value as out of range; the caller keeps the default.
    void refuse(const char* key, const char* want) const;

    const Json& _j;
    SpriteResolver _sprites;
    Problem _problem;
};

}  // namespace eng
