/*
 * Computes a root canvas's scale by blending the width and height ratios.
 */
#include "engine/core/Canvas.h"

#include <cmath>

namespace eng {

float CanvasScaler::scaleFor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float m = matchWidthOrHeight;
    // At m = 0.5, ratios of 4 and 1 give 2, their geometric mean.
    return std::pow(screen.x / referenceResolution.x, 1 - m) * std::pow(screen.y / referenceResolution.y, m);
}

}  // namespace eng
