/*
 * Divides the screen size by the canvas scaler's factor and keeps the last good result in a static
 * field that callers share.
 */
#include "framework/views/IUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace fw {

eng::Vec2 IUtils::GetScreen(const eng::Node* tf) {
    eng::CanvasScaler* scaler = tf ? tf->getComponent<eng::CanvasScaler>() : nullptr;
    // Cleared by a failed lookup too, while _screenSize keeps its value.
    canvasScaling = scaler;
    if (!scaler) {
        eng::Log::error("CanvasScaler not found on " + (tf ? tf->name() : std::string("(null)")));
        return _screenSize;
    }
    const eng::Vec2 screen = eng::Screen::size;
    const float s = scaler->scaleFor(screen);
    _screenSize = {screen.x / s, screen.y / s};
    return _screenSize;
}

void IUtils::reset() {
    canvasScaling = {};
    _screenSize = {750, 1334};
}

}  // namespace fw
