// A disk with no room left when the game starts: the store says "disk full" (not "damaged"), and a
// store the player already has keeps every value in it for when there is room again. SQLite's own hook for
// its system calls makes every write report ENOSPC, as a full disk does.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include <sqlite3.h>
#include <sys/types.h>

#include "engine/prefs/SettingsStore.h"
#include "tests/engine/audio/TestSound.h"

namespace {

ssize_t fullWrite(int, const void*, size_t) { errno = ENOSPC; return -1; }
ssize_t fullPwrite(int, const void*, size_t, off_t) { errno = ENOSPC; return -1; }

// While alive, every write of the store's files fails as on a full disk.
class FullDisk {
public:
    FullDisk() {
        _vfs = sqlite3_vfs_find(nullptr);
        for (const char* name : {"write", "pwrite", "pwrite64"}) {
            sqlite3_syscall_ptr fake = name[0] == 'w' ? reinterpret_cast<sqlite3_syscall_ptr>(&fullWrite)
                                                      : reinterpret_cast<sqlite3_syscall_ptr>(&fullPwrite);
            if (_vfs->xGetSystemCall(_vfs, name)) _replaced += _vfs->xSetSystemCall(_vfs, name, fake) == SQLITE_OK;
        }
    }
    ~FullDisk() { _vfs->xSetSystemCall(_vfs, nullptr, nullptr); }  // every call back to its default
    int replaced() const { return _replaced; }

private:
    sqlite3_vfs* _vfs = nullptr;
    int _replaced = 0;
};

}  // namespace

TEST(FullDiskAtStart, ANewStoreSaysDiskFullNotDamaged) {
    testfx::TempDir dir;
    eng::SettingsStore store;
    FullDisk full;
    ASSERT_GT(full.replaced(), 0);
    EXPECT_FALSE(store.open((dir.path / "palace").string()));
    EXPECT_NE(store.lastError().find("disk full"), std::string::npos) << store.lastError();
    EXPECT_EQ(store.lastError().find("damaged"), std::string::npos) << store.lastError();
}

TEST(FullDiskAtStart, AnExistingStoreSaysDiskFullAndKeepsEveryValue) {
    testfx::TempDir dir;
    {
        eng::SettingsStore store;
        ASSERT_TRUE(store.open(dir.path.string()));
        ASSERT_TRUE(store.setString("UserData", R"({"gold":88})"));
    }
    {
        FullDisk full;
        eng::SettingsStore store;
        // Reading the store needs its log's index written: on a full disk that fails first.
        EXPECT_FALSE(store.open(dir.path.string()));
        EXPECT_NE(store.lastError().find("disk full"), std::string::npos) << store.lastError();
        EXPECT_EQ(store.lastError().find("damaged"), std::string::npos) << store.lastError();
    }
    eng::SettingsStore again;
    ASSERT_TRUE(again.open(dir.path.string())) << again.lastError();
    EXPECT_EQ(again.findString("UserData"), R"({"gold":88})") << "nothing stored was lost";
}
