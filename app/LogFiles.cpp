#include "app/LogFiles.h"

#include <fcntl.h>
#include <unistd.h>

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

// The logs name the player's characters and progress: theirs alone, as the data folder is.
constexpr fs::perms kFolderMode = fs::perms::owner_all;
constexpr fs::perms kFileMode = fs::perms::owner_read | fs::perms::owner_write;

std::string rotateLogFiles(const std::string& dir, int keep) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) return {};
    fs::permissions(dir, kFolderMode, ec);
    auto name = [&](int i) { return fs::path(dir) / (i == 0 ? std::string("palace.log") : "palace." + std::to_string(i) + ".log"); };
    // The current run counts as one of the kept runs.
    fs::remove(name(keep - 1), ec);
    for (int i = keep - 2; i >= 0; --i)
        if (fs::exists(name(i), ec)) {
            fs::rename(name(i), name(i + 1), ec);
            fs::permissions(name(i + 1), kFileMode, ec);  // kept from a run that made them wider
        }
    // Made here with its mode, so that the log's writer opens a file no one else may read.
    const int fd = ::open(name(0).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return {};
    ::close(fd);
    fs::permissions(name(0), kFileMode, ec);
    return name(0).string();
}

}  // namespace app
