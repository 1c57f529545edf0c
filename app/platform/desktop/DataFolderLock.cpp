/*
 * Keeps a second game off a data folder by holding an exclusive flock on a file in it while the
 * descriptor stays open. The kernel drops the lock when the process ends, even in a crash, so a
 * leftover file blocks nobody.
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

// Opens without O_TRUNC, so a refused second game does not wipe the line the running one wrote
// there, which askRunningGameToRaise reads.
bool DataFolderLock::acquire(const std::string& dataDir, std::string& error) {
    release();
    _refusal = Refusal::None;
    const std::string path = (std::filesystem::path(dataDir) / "palace.lock").string();
    // The player's alone, as the rest of the data folder.
    _fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_fd < 0) {
        // Saved at once, since the string building below may change errno.
        const int e = errno;
        // ENOENT: the folder itself could not be made.
        const bool notWritable = e == EACCES || e == EPERM || e == EROFS || e == ENOENT || e == ENOTDIR;
        _refusal = notWritable ? Refusal::NotWritable : e == ENOSPC || e == EDQUOT ? Refusal::DiskFull : Refusal::Other;
        error = "cannot make the lock file " + path + ": " + std::strerror(e);
        return false;
    }
    ::fchmod(_fd, 0600);  // a lock file an earlier version made 0644
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        _refusal = busy ? Refusal::Busy : Refusal::Other;
        error = busy ? "another game is already running on the data folder " + dataDir
                     : "cannot lock " + path + ": " + std::strerror(errno);
        release();
        return false;
    }
    return true;
}

// Closing gives up the flock but leaves the file; -1 makes a repeated call harmless.
void DataFolderLock::release() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

}  // namespace app
