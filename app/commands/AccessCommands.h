#pragma once
// Scenario commands for playing without a mouse and for self-voicing.
//   gamepad BUTTON      presses and releases a button of a virtual gamepad plugged in through
//                       SDL's joystick API, so the game meets it as any game controller: up, down,
//                       left, right (the d-pad), a, b, lb, rb
//   expect-focus PATH   the keyboard focus is on the node at PATH ("none": no focus)
//   tab-to PATH [pad]   presses Tab (with pad: the gamepad's right shoulder button) until the
//                       focus is on PATH, as a player steps through the buttons; fails when a
//                       whole round of the buttons never reaches it
//   print-spoken        lists what self-voicing said, one line each
//   expect-spoken TEXT  self-voicing said a line containing TEXT, and the voice made its sound
//   expect-silent       nothing was said (since the start or clear-spoken)
//   clear-spoken        forgets what was said so far
//   play FILE           plays another scenario (beside this one) from here, as part of this run
//   text-size STEP      the text size as the settings store it (0 normal, 1 large, 2 larger)
//   expect-music-volume V  the music playing now sounds at volume V (0..1)
namespace app {
class App;
class ScenarioRunner;
void addAccessCommands(App& app, ScenarioRunner& runner);
}  // namespace app
