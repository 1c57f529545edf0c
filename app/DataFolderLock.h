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

private:
    int _fd = -1;
};

}  // namespace app
