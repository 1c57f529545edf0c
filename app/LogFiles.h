#pragma once
// The log files a player can send: one per run in the state folder, the last few runs kept.
#include <cstddef>
#include <string>

namespace app {

constexpr int kKeptLogRuns = 5;
constexpr std::size_t kLogFileBytes = 4u << 20;

// $XDG_STATE_HOME/palace, else ~/.local/state/palace.
std::string defaultStateDir();
// Shifts palace.log to palace.1.log and so on (the oldest beyond `keep` goes) and returns the
// path of the new run's palace.log, made empty; creates the folder. The folder is 0700 and the
// logs 0600. Empty when the folder or the file cannot be made.
std::string rotateLogFiles(const std::string& dir, int keep = kKeptLogRuns);

}  // namespace app
