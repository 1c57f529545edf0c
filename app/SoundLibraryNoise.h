#pragma once
// ALSA prints its complaints (no sound card, a missing plugin) straight to the terminal while the
// sound opens. They go to the log file as debug lines instead, out of the player's terminal.
namespace app {

void quietSoundLibrary();

}  // namespace app
