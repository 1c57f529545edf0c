#pragma once
// Commands of random play (scripts/monkey): `tap-any N` taps the N-th (modulo their number)
// button a player could tap now, and `screens-reached FILE` writes the screens seen open since
// the start, one name a line.
namespace app {
class RunnerHost;
class ScenarioRunner;
void addRandomPlayCommands(RunnerHost& host, ScenarioRunner& runner);
}  // namespace app
