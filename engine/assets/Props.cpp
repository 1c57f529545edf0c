/*
 * Reads typed values from a component's JSON, returning the caller's default when a key is missing
 * or holds the wrong kind. Numbers pass through wholeNumber() or realNumber(), which check the
 * range before converting, and the number getters report one that does not fit through refuse().
 */
#include "engine/assets/Props.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"

namespace eng {

std::optional<int> Props::wholeNumber(const Json& v) {
    // Tested first because is_number_integer() is also true for unsigned values, and a very large
    // one would turn negative when read as int64.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
        return std::nullopt;
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) return static_cast<int>(i);
        return std::nullopt;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // Compared before converting: a double outside int's range has no int value.
        if (std::isfinite(d) && d > static_cast<double>(std::numeric_limits<int>::min()) - 1.0 &&
            d < static_cast<double>(std::numeric_limits<int>::max()) + 1.0)
            return static_cast<int>(d);
    }
    return std::nullopt;
}

std::optional<float> Props::realNumber(const Json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(d);
}

// The key must exist, since indexing a const Json does not add it; callers test has() first.
void Props::refuse(const char* key, const char* want) const {
    std::string line = std::string("\"") + key + "\": " + _j[key].dump() + " is out of range (want " + want + "); default kept";
    if (_problem) _problem(line);
    else Log::warning("Template value " + line);
}

float Props::getFloat(const char* key, float def) const {
    // A value of the wrong kind gives the default silently; only a number out of range is
    // reported.
    if (!has(key) || !_j[key].is_number()) return def;
    if (auto f = realNumber(_j[key])) return *f;
    refuse(key, "a number of at most 3.4e38");
    return def;
}
int Props::getInt(const char* key, int def) const {
    if (!has(key) || !_j[key].is_number()) return def;
    if (auto i = wholeNumber(_j[key])) return *i;
    refuse(key, "a whole number from -2147483648 to 2147483647");
    return def;
}
bool Props::getBool(const char* key, bool def) const {
    if (!has(key) || !_j[key].is_boolean()) return def;
    return _j[key].get<bool>();
}
std::string Props::getString(const char* key, const std::string& def) const {
    if (!has(key) || !_j[key].is_string()) return def;
    return _j[key].get<std::string>();
}
Vec2 Props::getVec2(const char* key, Vec2 def) const {
    if (!has(key)) return def;
    const Json& v = _j[key];
    // Elements after the second are ignored.
    if (!v.is_array() || v.size() < 2 || !v[0].is_number() || !v[1].is_number()) return def;
    const auto x = realNumber(v[0]), y = realNumber(v[1]);
    if (!x || !y) {
        refuse(key, "numbers of at most 3.4e38");
        return def;
    }
    return {*x, *y};
}
// Writes out only on success.
bool Props::parseColor(const Json& v, Color& out) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        char* end = nullptr;
        unsigned long n = std::strtoul(s.c_str() + 1, &end, 16);
        // Parsing must reach the end of the string, so "#12G456" is refused at the G.
        if (*end) return false;
        if (s.size() == 7) out = Color::fromHex(static_cast<unsigned>(n));
        else out = Color::fromHex(static_cast<unsigned>(n >> 8), static_cast<float>(n & 0xFF) / 255.0f);
        return true;
    }
    if (v.is_array() && v.size() >= 3) {
        // Checks every element first, so the dereferences below cannot hit an empty optional. [1,
        // 0.5, 0] gets alpha 1.
        for (auto& e : v) if (!realNumber(e)) return false;
        out = {*realNumber(v[0]), *realNumber(v[1]), *realNumber(v[2]), v.size() > 3 ? *realNumber(v[3]) : 1.0f};
        return true;
    }
    return false;
}
Color Props::getColor(const char* key, Color def) const {
    if (!has(key)) return def;
    Color c;
    return parseColor(_j[key], c) ? c : def;
}
SpritePtr Props::getSprite(const char* key) const {
    std::string a = getString(key);
    if (a.empty()) return nullptr;
    return sprite(a);
}

}  // namespace eng
