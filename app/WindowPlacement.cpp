/*
 * Turns the usable screen areas and a saved rect into the rect a window opens with, and moves that
 * rect and its fullscreen flag to and from the settings store. chooseWindowRect picks the area
 * holding the saved centre and falls back to fitPortrait. fitFrameInside instead works on a client
 * rect whose frame borders are known. The three fitting functions are pure arithmetic on their
 * arguments; only load and save touch the store.
 */
#include "app/WindowPlacement.h"

#include <algorithm>

#include "engine/prefs/SettingsStore.h"

namespace app {

WindowRect fitPortrait(const WindowRect& usable) {
    // At least 1, so an area lower than the frame allowance still gives a positive height.
    const int roomH = std::max(1, usable.h - kFrameAllowance);
    // Height leads: a usable area of 1920x1080 leaves 1032 of room, and 1032 * 9 / 16 gives a
    // width of 580. The result is centred at 670, 24.
    int h = roomH, w = h * 9 / 16;
    if (w > usable.w) {
        w = usable.w;
        h = w * 16 / 9;
    }
    // The minimum only where the screen has room for it.
    w = std::max(w, std::min(kMinWindowWidth, usable.w));
    h = std::max(h, std::min(kMinWindowHeight, roomH));
    return {usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h};
}

WindowRect chooseWindowRect(const std::vector<WindowRect>& areas, const std::optional<WindowRect>& saved) {
    if (areas.empty()) return saved.value_or(WindowRect{0, 0, 450, 800});
    if (saved && saved->w >= kMinWindowWidth && saved->h >= kMinWindowHeight) {
        const int cx = saved->x + saved->w / 2, cy = saved->y + saved->h / 2;
        for (const WindowRect& a : areas) {
            if (cx < a.x || cy < a.y || cx >= a.x + a.w || cy >= a.y + a.h) continue;
            WindowRect r = *saved;
            r.w = std::min(r.w, a.w);
            r.h = std::min(r.h, std::max(1, a.h - kFrameAllowance));
            // The size was cut to the area just above, so the upper bound cannot fall below the
            // lower one, which std::clamp requires.
            r.x = std::clamp(r.x, a.x, a.x + a.w - r.w);
            r.y = std::clamp(r.y, a.y, a.y + a.h - r.h);
            return r;
        }
    }
    return fitPortrait(areas.front());
}

WindowRect fitFrameInside(const WindowRect& client, const FrameBorders& b, const WindowRect& usable) {
    WindowRect r = client;
    r.w = std::clamp(r.w, 1, std::max(1, usable.w - b.left - b.right));
    r.h = std::clamp(r.h, 1, std::max(1, usable.h - b.top - b.bottom));
    // The inner max keeps the clamp's bounds in order when the frame does not fit; the client then
    // sits right after the left border.
    r.x = std::clamp(r.x, usable.x + b.left, std::max(usable.x + b.left, usable.x + usable.w - b.right - r.w));
    r.y = std::clamp(r.y, usable.y + b.top, std::max(usable.y + b.top, usable.y + usable.h - b.bottom - r.h));
    return r;
}

std::optional<WindowPlacement> loadWindowPlacement() {
    auto& s = eng::SettingsStore::get();
    const auto x = s.findInt("Window.x"), y = s.findInt("Window.y"), w = s.findInt("Window.w"), h = s.findInt("Window.h");
    // A place counts only when all four numbers are stored; the fullscreen flag alone may be
    // absent and then reads as off.
    if (!x || !y || !w || !h) return std::nullopt;
    WindowPlacement p;
    p.rect = {static_cast<int>(*x), static_cast<int>(*y), static_cast<int>(*w), static_cast<int>(*h)};
    p.fullscreen = s.getInt("Window.fullscreen", 0) != 0;
    return p;
}

void saveWindowPlacement(const WindowPlacement& p) {
    auto& s = eng::SettingsStore::get();
    s.setInt("Window.x", p.rect.x);
    s.setInt("Window.y", p.rect.y);
    s.setInt("Window.w", p.rect.w);
    s.setInt("Window.h", p.rect.h);
    s.setInt("Window.fullscreen", p.fullscreen ? 1 : 0);
}

}  // namespace app
