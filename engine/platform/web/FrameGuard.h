#pragma once
// Web: the browser runs each frame from its own frame callback, after main() has handed the loop
// over, so an exception a frame lets escape never reaches main's last catch: it would end in the
// browser's console with the page frozen on its last picture. The page's entry sets a guard that
// every frame runs inside; it returns what the frame returns (a negative number ends the loop).
#include <functional>

namespace eng::platform {

using FrameGuard = std::function<double(const std::function<double()>& frame)>;
void setFrameGuard(FrameGuard guard);

}  // namespace eng::platform
