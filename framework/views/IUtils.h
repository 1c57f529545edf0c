#pragma once
// The screen's size in UI units, from the canvas scaling rule of a UI root.
#include "engine/core/Canvas.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"

namespace fw {

class IUtils {
public:
    // The device screen (eng::Screen::size) measured in the units of the canvas scaler on `tf`:
    // s = (W/rx)^(1-m) * (H/ry)^m, size = (W/s, H/s). Without a scaler on `tf` the error is
    // logged and the last computed size (750 x 1334 before the first) is returned.
    static eng::Vec2 GetScreen(const eng::Node* tf);

    static inline eng::Weak<eng::CanvasScaler> canvasScaling;
    static inline eng::Vec2 _screenSize{750, 1334};
    // Back to the design size (tests, restart).
    static void reset();
};

}  // namespace fw
