#pragma once
// What the app knows of the game: how to install its systems, register and boot its scenes,
// tear it down for a restart, and the scenario commands that speak its language.
#include <string>

namespace eng { class Node; }

namespace app {

class App;
class ScenarioRunner;
struct Options;

void installGameSystems();
void registerGameScenes(App& app);
std::string bootSceneName();
void shutdownGameServices();
// True while the game has work in flight that a `settle` should wait for (views opening or closing).
bool gameBusy();
eng::Node* gameUiRoot();
// The scenario commands of the game (app/commands/GameCommands.cpp).
void addGameCommands(App& app, ScenarioRunner& runner);
// --analytics and --print-record: read the data folder, print, return the exit status.
int runQuery(const Options& options);
void gameQuit();

}  // namespace app
