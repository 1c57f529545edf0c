#pragma once
// Where the game's window opens: the largest portrait 9:16 size that fits the usable area of the
// screen (inside its edges, leaving room for the title bar), or the size and place the player
// left it at when that still lies on a screen. Kept in the settings store.
#include <optional>
#include <vector>

namespace app {

struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowRect&) const = default;
};

struct WindowPlacement {
    WindowRect rect;
    bool fullscreen = false;
};

constexpr int kMinWindowWidth = 270, kMinWindowHeight = 480;
// Height a window manager's title bar and frame may take above and below the client area.
constexpr int kFrameAllowance = 48;

// The largest 9:16 rectangle that fits `usable` less the frame allowance, centred in it; never
// below the minimum size unless the area itself is smaller.
WindowRect fitPortrait(const WindowRect& usable);
// The saved rect when its centre lies on one of the usable areas (shrunk and moved to fit that
// area), else the fitted rect on the first area.
WindowRect chooseWindowRect(const std::vector<WindowRect>& usableAreas, const std::optional<WindowRect>& saved);

// What the window manager's frame adds around the client area (title bar on top).
struct FrameBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};
// The client rect, shrunk and moved as little as needed so that it and its frame lie inside
// `usable` (as after leaving full screen on a screen smaller than the window was).
WindowRect fitFrameInside(const WindowRect& client, const FrameBorders& borders, const WindowRect& usable);

// The stored place is the frame's top-left corner, where the window manager puts the frame of a
// new window; the stored size is the client area's.
// The settings store's copy ("Window.x", "Window.y", "Window.w", "Window.h", "Window.fullscreen").
std::optional<WindowPlacement> loadWindowPlacement();
void saveWindowPlacement(const WindowPlacement& placement);

}  // namespace app
