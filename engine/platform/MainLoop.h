#pragma once
// The frame loop of a window. `frame` runs one frame and returns how long the frame may take in
// all (the pace it wants, in seconds), or a negative number to end the loop.
#include <functional>

namespace eng::platform {

// Desktop: returns when `frame` asks to end. Web: hands the loop to the browser's frame callback
// and never returns to the caller (the page goes on until it is closed); `frame` must hold no
// reference to the caller's locals.
void runMainLoop(std::function<double()> frame);

}  // namespace eng::platform
