// Web: the browser calls a frame when it draws the page (requestAnimationFrame). Handing the loop
// over ends the caller's call stack without running what follows the call, and the page goes on.
#include "engine/platform/MainLoop.h"
#include "engine/platform/web/FrameGuard.h"

#include <emscripten.h>

#include <utility>

namespace eng::platform {
namespace {

std::function<double()>& loopFrame() {
    static std::function<double()> f;
    return f;
}

FrameGuard& frameGuard() {
    static FrameGuard g;
    return g;
}

void step() {
    const double next = frameGuard() ? frameGuard()(loopFrame()) : loopFrame()();
    if (next < 0) emscripten_cancel_main_loop();
}

}  // namespace

void setFrameGuard(FrameGuard guard) { frameGuard() = std::move(guard); }

void runMainLoop(std::function<double()> frame) {
    loopFrame() = std::move(frame);
    // 0: the browser's own frame rate; true: the caller's stack ends here (no return).
    emscripten_set_main_loop(step, 0, true);
}

}  // namespace eng::platform
