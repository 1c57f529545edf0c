#pragma once
// What the settings screen may ask of the program's window: full screen and quitting. The
// program fills these in at start; a hook left empty means the build has no such thing (the
// browser page is not quit from inside the game), and the screen leaves that row out.
#include <functional>

namespace fw::window {

inline std::function<bool()> isFullscreen;
inline std::function<void(bool)> setFullscreen;
inline std::function<void()> quit;

}  // namespace fw::window
