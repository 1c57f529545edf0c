#include "engine/assets/Props.h"

#include <cstdlib>

namespace eng {

float Props::getFloat(const char* key, float def) const {
    if (!has(key) || !_j[key].is_number()) return def;
    return _j[key].get<float>();
}
int Props::getInt(const char* key, int def) const {
    if (!has(key) || !_j[key].is_number()) return def;
    return _j[key].get<int>();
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
    if (!v.is_array() || v.size() < 2 || !v[0].is_number() || !v[1].is_number()) return def;
    return {v[0].get<float>(), v[1].get<float>()};
}
bool Props::parseColor(const Json& v, Color& out) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        char* end = nullptr;
        unsigned long n = std::strtoul(s.c_str() + 1, &end, 16);
        if (*end) return false;
        if (s.size() == 7) out = Color::fromHex(static_cast<unsigned>(n));
        else out = Color::fromHex(static_cast<unsigned>(n >> 8), static_cast<float>(n & 0xFF) / 255.0f);
        return true;
    }
    if (v.is_array() && v.size() >= 3) {
        for (auto& e : v) if (!e.is_number()) return false;
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() > 3 ? v[3].get<float>() : 1.0f};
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
