#pragma once
// The scenario runner's commands that speak the game's language: open, expect-view,
// expect-no-view, expect-sound, expect-analytics, set-record, expect-record, demo, the chat's
// reply, and the dump sections (views, settings, records, sounds, analytics).
// addGameCommands is declared in app/GameBoot.h, which the app calls.
namespace app {

// Forgets the sounds `expect-sound` has seen (the game is ending: a restart starts afresh).
void resetGameCommands();

}  // namespace app
