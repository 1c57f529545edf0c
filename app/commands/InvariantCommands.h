#pragma once
// `expect-invariants`: the player record keeps the invariants its load-time repair restores
// (gold and coins not negative, one map in use, known roles with a started current talk), and
// every record stored is the record in memory.
namespace app {
class ScenarioRunner;
void addInvariantCommands(ScenarioRunner& runner);
}  // namespace app
