#pragma once
// A second start on the same data folder brings the running game forward instead of opening a
// second one. The game holding the folder's lock writes into the lock file whether it has a
// window; a second start reads it and asks that process, which the kernel's lock table names,
// to raise its window.
#include <string>

namespace app {

// Before the lock is taken: a request then only sets a flag (the signal's default would end the
// game, and an earlier run's lock file may still say "window").
void listenForRaiseRequests();
// Called once the lock is held (no window system yet), and again once the window is open with
// SDL's video driver ("x11", "wayland").
void announceRunningGame(const std::string& dataDir, const std::string& windowSystem);
// True once after another start asked this game to raise its window.
bool takeRaiseRequest();
// Asks the game holding `dataDir` to raise its window; false when no game holds it with a window
// that can be raised on request (a headless or scenario run, one that has not opened its window
// yet, or one on Wayland, whose compositor decides alone which window comes forward).
bool askRunningGameToRaise(const std::string& dataDir);

}  // namespace app
