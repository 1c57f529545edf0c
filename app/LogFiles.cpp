/*
 * Picks the state folder and makes room in it for a new run's log by renaming the older ones.
 */
#include "app/LogFiles.h"

#include <cstdlib>
#include <filesystem>

namespace app {
namespace fs = std::filesystem;

std::string defaultStateDir() {
    const char* xdg = std::getenv("XDG_STATE_HOME");
    if (xdg && *xdg) return (fs::path(xdg) / "palace").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local/state/palace").string();
}

std::string rotateLogFiles(const std::string& dir, int keep) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // This test decides, not the error from creating the folder.
    if (!fs::is_directory(dir, ec)) return {};
    auto name = [&](int i) { return fs::path(dir) / (i == 0 ? std::string("palace.log") : "palace." + std::to_string(i) + ".log"); };
    // The current run counts as one of the kept runs.
    fs::remove(name(keep - 1), ec);
    // Goes from the oldest down, so no rename lands on a log still to be moved: with keep 5, 3
    // becomes 4 first and palace.log becomes palace.1.log last.
    for (int i = keep - 2; i >= 0; --i)
        if (fs::exists(name(i), ec)) fs::rename(name(i), name(i + 1), ec);
    return name(0).string();
}

}  // namespace app
