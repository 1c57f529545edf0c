#pragma once
// One game per data folder: an exclusive lock on a file in the folder, held for the whole run.
// The kernel lets it go when the process ends, even after a crash.
#include <string>

namespace app {

class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False when another process holds the folder (or the lock file cannot be made); `error`
    // then says which.
    bool acquire(const std::string& dataDir, std::string& error);
    void release();

    // Why the last acquire() failed, so the player is told in words that fit.
    enum class Refusal { None, Busy, NotWritable, DiskFull, Other };
    Refusal refusal() const { return _refusal; }

private:
    int _fd = -1;
    Refusal _refusal = Refusal::None;
};

}  // namespace app
