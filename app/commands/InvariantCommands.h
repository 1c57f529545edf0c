#pragma once
// `expect-invariants`: every record keeps the invariants its load-time repair restores (for the
// player: gold and coins not negative, one map in use, known roles with a started current talk),
// every line of every talk is a line of the content with a reply it offers, every record stored
// is the record in memory, and every open view is a live screen of the table; an open chat
// shows a talk the record holds.
namespace app {
class ScenarioRunner;
void addInvariantCommands(ScenarioRunner& runner);
}  // namespace app
