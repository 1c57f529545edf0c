#pragma once
// Scenario commands that set up the run itself.
//   seed N        seeds the game's random source, as --seed N does at launch (prize draws repeat)
//   ads NAME      the advertisement platform from the next start on (`restart`): "simulated"
//                 shows the stand-in video screen (close it after its countdown to be rewarded,
//                 before it for a failed video), "editor" rewards at once
namespace app {
class ScenarioRunner;
void addRunCommands(ScenarioRunner& runner);
}  // namespace app
