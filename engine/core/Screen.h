#pragma once
#include "engine/core/Math.h"

namespace eng {

// The device screen (the window's drawable area, or the headless frame) in pixels.
struct Screen {
    static inline Vec2 size{750, 1334};
};

}  // namespace eng
