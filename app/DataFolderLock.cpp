/*
 * Holds an exclusive flock on palace.lock through one open descriptor; _fd is -1 while nothing is
 * held. Closing the descriptor gives the lock up, so release() is all that the destructor and a
 * failed acquire() need.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace app {

DataFolderLock::~DataFolderLock() { release(); }

bool DataFolderLock::acquire(const std::string& dataDir, std::string& error) {
    // An earlier lock is dropped first, even if the new attempt then fails.
    release();
    const std::string path = (std::filesystem::path(dataDir) / "palace.lock").string();
    // The player's alone, as the rest of the data folder.
    _fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_fd < 0) {
        error = "cannot make the lock file " + path + ": " + std::strerror(errno);
        return false;
    }
    ::fchmod(_fd, 0600);  // a lock file an earlier version made 0644
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        // With LOCK_NB a lock held elsewhere fails at once with EWOULDBLOCK instead of waiting.
        const bool busy = errno == EWOULDBLOCK;
        error = busy ? "another game is already running on the data folder " + dataDir
                     : "cannot lock " + path + ": " + std::strerror(errno);
        release();
        return false;
    }
    return true;
}

void DataFolderLock::release() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

}  // namespace app
