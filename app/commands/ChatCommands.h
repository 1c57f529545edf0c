#pragma once
// Scenario commands of the chat screen.
//   reply N   picks reply N (from 0) on the open chat screen as the player would: it opens the
//             reply panel with the reply button when it is closed, then taps row N.
namespace app {
class ScenarioRunner;
void addChatCommands(ScenarioRunner& runner);
}  // namespace app
