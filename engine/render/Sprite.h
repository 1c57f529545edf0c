#pragma once
// An image asset as the UI draws it: decoded pixels, the texture made from them on first draw,
// its size in units and an optional nine-slice border (left, bottom, right, top, in pixels).
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Pixels.h"

namespace eng {

class Texture {
public:
    virtual ~Texture() = default;
    int width = 0, height = 0;
};

struct Sprite {
    std::string address;
    std::shared_ptr<Pixels> pixels;
    mutable std::shared_ptr<Texture> texture;  // made by the renderer on first use
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    Vec2 size() const { return pixels ? Vec2{static_cast<float>(pixels->width), static_cast<float>(pixels->height)} : Vec2{}; }
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace eng
