/*
 * Runs SettingsStore on real files in temporary folders, from typed values and defaults to refused
 * files, page sizes, log growth and a writer killed in mid-write. The fixture opens a store before
 * each of its tests; tests that need something on disk first, or a failing open, make their own
 * folder and store. Where a value has to last, the store is closed and opened again, so that the
 * answer comes from the file and not from memory. The kill test does the same across processes,
 * with a pipe telling the parent which writes had finished.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/prefs/SettingsStore.h"
#include "tests/engine/audio/TestSound.h"

namespace eng {
namespace {

// dir is declared before store and so is destroyed after it: the store goes while its folder is
// still there. A failed ASSERT in SetUp makes gtest skip the test body.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.open(dir.path.string())) << store.lastError(); }
    testfx::TempDir dir;
    SettingsStore store;
};

TEST_F(SettingsStoreTest, TypedValuesRoundTripAndSurviveReopen) {
    EXPECT_TRUE(store.setString("UserData", "{\"gold\":5,\"名字\":\"皇后\"}"));
    EXPECT_TRUE(store.setInt("count", -7));
    // 2^40 does not fit in 32 bits, so a narrowing anywhere on the way would show.
    EXPECT_TRUE(store.setInt("big", 1LL << 40));
    EXPECT_TRUE(store.setFloat("volume", 0.25));
    EXPECT_TRUE(store.setString("empty", ""));
    store.close();
    ASSERT_TRUE(store.open(dir.path.string()));
    EXPECT_EQ(store.getString("UserData"), "{\"gold\":5,\"名字\":\"皇后\"}");
    EXPECT_EQ(store.getInt("count"), -7);
    EXPECT_EQ(store.getInt("big"), 1LL << 40);
    EXPECT_DOUBLE_EQ(store.getFloat("volume"), 0.25);
    // An empty text is a stored value: the key exists and findString returns a filled optional,
    // unlike for a missing key.
    EXPECT_TRUE(store.hasKey("empty"));
    EXPECT_EQ(store.findString("empty"), std::optional<std::string>(""));
    // Keys come back in byte order, not in the order of writing, so the capital U sorts before the
    // small letters.
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"UserData", "big", "count", "empty", "volume"}));
}

// Types are not converted on reading: the text "12" is no int, and the int 12 is neither a text
// nor a float. Each such read gives the caller's default, just as a missing key does.
TEST_F(SettingsStoreTest, AbsentOrMistypedValuesGiveTheDefault) {
    store.setString("s", "12");
    store.setInt("i", 12);
    EXPECT_EQ(store.getInt("missing", -1), -1);
    EXPECT_EQ(store.getInt("s", -1), -1);
    EXPECT_EQ(store.getString("i", "none"), "none");
    EXPECT_EQ(store.getFloat("i", -1), -1);
    EXPECT_FALSE(store.findString("missing"));
    EXPECT_FALSE(store.hasKey("missing"));
}

TEST_F(SettingsStoreTest, OverwriteChangesTypeAndValue) {
    store.setInt("k", 3);
    store.setString("k", "three");
    EXPECT_EQ(store.getString("k"), "three");
    EXPECT_FALSE(store.findInt("k"));
    // The second set replaced the row, so one key never holds two types at once.
    EXPECT_EQ(store.keys().size(), 1u);
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAll) {
    store.setString("a", "1");
    store.setString("b", "2");
    EXPECT_TRUE(store.deleteKey("a"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(store.deleteKey("never-there"));
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_TRUE(store.hasKey("b"));
    store.appendAnalytics("dau", 100);
    EXPECT_TRUE(store.deleteAll());
    EXPECT_TRUE(store.keys().empty());
    EXPECT_EQ(store.analytics().size(), 1u);  // the analytics log is not a setting
    EXPECT_TRUE(store.flush());
    // The reopen shows that the deletion reached the file.
    store.close();
    ASSERT_TRUE(store.open(dir.path.string()));
    EXPECT_TRUE(store.keys().empty());
}

TEST_F(SettingsStoreTest, KeysAndValuesAreDataNeverSql) {
    const std::string evil = "x'); DROP TABLE settings; --";
    store.setString(evil, evil);
    store.setString("a\0b" + std::string(1, '\0'), "nul");
    // Had the text run as SQL, the table would be gone and this read could not return it.
    EXPECT_EQ(store.getString(evil), evil);
    EXPECT_EQ(store.keys().size(), 2u);
}

TEST_F(SettingsStoreTest, AnalyticsLogKeepsOrder) {
    store.appendAnalytics("dau", 1700000000);
    store.appendAnalytics("Loading", 1700000001);
    store.appendAnalytics("dau", 1700000002);
    store.close();
    ASSERT_TRUE(store.open(dir.path.string()));
    // Both "dau" entries are expected: the log appends and does not merge equal names.
    const std::vector<SettingsStore::AnalyticsEntry> want{{"dau", 1700000000}, {"Loading", 1700000001}, {"dau", 1700000002}};
    EXPECT_EQ(store.analytics(), want);
}

TEST(SettingsStoreOpenTest, AFileThatIsNotAStoreIsReportedAndLeftAlone) {
    testfx::TempDir dir;
    const auto file = dir.path / SettingsStore::kFileName;
    // The file must not be empty, because SQLite takes an empty file for a new database.
    const std::string junk(5000, 'j');
    testfx::writeFile(file, junk);
    SettingsStore store;
    // Clears older messages, so the Log check below can only match what this open wrote.
    Log::clear();
    EXPECT_FALSE(store.open(dir.path.string()));
    EXPECT_FALSE(store.isOpen());
    EXPECT_NE(store.lastError().find("left untouched"), std::string::npos) << store.lastError();
    EXPECT_TRUE(Log::contains("settings.db"));
    // A store that failed to open refuses writes by returning false.
    EXPECT_FALSE(store.setString("k", "v"));
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), junk);
}

TEST(SettingsStoreOpenTest, AFolderThatCannotBeMadeIsReported) {
    testfx::TempDir dir;
    // A regular file stands where a parent folder is needed, so no folder can be made below it.
    testfx::writeFile(dir.path / "plain", "a file where the folder should be");
    SettingsStore store;
    EXPECT_FALSE(store.open((dir.path / "plain" / "palace").string()));
    EXPECT_NE(store.lastError().find("data folder"), std::string::npos) << store.lastError();
}

TEST(SettingsStoreOpenTest, DefaultFolderFollowsXdgDataHome) {
    const char* old = getenv("XDG_DATA_HOME");
    // setenv may invalidate the pointer from getenv, so the text is copied now. Later, old only
    // tells whether the variable was set at all.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
    EXPECT_EQ(SettingsStore::defaultDataDir(), "/tmp/xdg-here/palace");
    setenv("XDG_DATA_HOME", "relative/not/allowed", 1);  // the base directory rules take absolute paths only
    const char* home = getenv("HOME");
    EXPECT_EQ(SettingsStore::defaultDataDir(), std::string(home ? home : ".") + "/.local/share/palace");
    // An unset variable is unset again and not left as an empty text. The environment is shared by
    // the tests in this process.
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
}

// Page size recorded in a closed database file's header (bytes 16-17, big-endian; 1 means 65536).
int filePageSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[18] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    // A file shorter than 18 bytes gives 0, which matches no expected size.
    if (!in) return 0;
    // 4096 is stored as 16 and 0: 16 << 8 | 0 = 4096. 65536 needs a 17th bit, hence the special
    // value 1.
    const int v = h[16] << 8 | h[17];
    return v == 1 ? 65536 : v;
}

// A new store uses large pages for the whole-record texts; a store made earlier with small
// pages keeps them and its values.
TEST(SettingsStoreOpenTest, NewFilesGetLargePagesAndOldFilesKeepTheirs) {
    {
        testfx::TempDir dir;
        SettingsStore s;
        ASSERT_TRUE(s.open(dir.path.string())) << s.lastError();
        EXPECT_TRUE(s.setString("k", "v"));
        // Closed first, so that the header is in the main file and not only in the log.
        s.close();
        EXPECT_EQ(filePageSize(dir.path / SettingsStore::kFileName), 65536);
    }
    testfx::TempDir dir;
    const auto file = (dir.path / SettingsStore::kFileName).string();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The page size must be set before the first table is made and before WAL mode is on; after
    // that SQLite keeps the size it has.
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA page_size=4096; PRAGMA journal_mode=WAL; "
                           "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value); "
                           "INSERT INTO settings VALUES('old', 'kept');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // Proves the setup: without small pages here, the same check at the end would mean nothing.
    ASSERT_EQ(filePageSize(file), 4096);
    SettingsStore s;
    ASSERT_TRUE(s.open(dir.path.string())) << s.lastError();
    EXPECT_EQ(s.getString("old"), "kept");
    EXPECT_TRUE(s.setString("new", std::string(300000, 'n')));
    s.close();
    EXPECT_EQ(filePageSize(file), 4096);
    ASSERT_TRUE(s.open(dir.path.string()));
    EXPECT_EQ(s.getString("old"), "kept");
    EXPECT_EQ(s.getString("new"), std::string(300000, 'n'));
}

// Record-sized texts rewritten many times (growing, shrinking, same size with other bytes) read
// back exactly, and the log beside the file stays bounded without any flush.
TEST_F(SettingsStoreTest, LargeTextsRewrittenManyTimesStayExactAndTheLogStaysBounded) {
    std::string last;
    // About 45 MB written in all: far past the size at which the log is folded into the file.
    for (int i = 0; i < 100; ++i) {
        // Sizes run from 200000 to 599999 and jump back when the product wraps: i = 50 gives
        // 595950, i = 51 gives 203869.
        const std::size_t size = 200000 + static_cast<std::size_t>((i * 7919) % 400000);
        std::string text(size, static_cast<char>('a' + i % 26));
        text += std::to_string(i);
        ASSERT_TRUE(store.setString("UserData", text)) << i;
        ASSERT_TRUE(store.setInt("gold", i));
        last = text;
        EXPECT_EQ(store.getString("UserData"), last) << i;
    }
    std::error_code ec;
    // Measured before the close, since closing the last connection normally folds the log in and
    // removes it. A missing log sets ec and fails the test.
    const auto wal = std::filesystem::file_size(dir.path / (std::string(SettingsStore::kFileName) + "-wal"), ec);
    EXPECT_FALSE(ec);
    EXPECT_LT(wal, 24u << 20) << "the write-ahead log keeps growing";
    store.close();
    ASSERT_TRUE(store.open(dir.path.string()));
    EXPECT_EQ(store.getString("UserData"), last);
    EXPECT_EQ(store.getInt("gold"), 99);
}

// A writer killed at any moment leaves a store that opens and holds every write it finished.
TEST(SettingsStoreKillTest, EveryCompletedWriteSurvivesSigkill) {
    testfx::TempDir dir;
    // A fixed seed repeats the read counts and delays in every run; the exact moment of the kill
    // still varies.
    std::mt19937 rng(20261223);
    long long lastSeen = -1;
    for (int round = 0; round < 6; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child opens its own store after the fork, because an SQLite connection must not
            // be carried across one. It leaves only by _exit or the kill, so it never returns into
            // gtest or runs the parent's destructors.
            close(fds[0]);
            SettingsStore s;
            if (!s.open(dir.path.string())) _exit(2);
            // Continues from the stored counter, so the numbers keep rising from round to round.
            for (long long n = s.getInt("counter", 0) + 1;; ++n) {
                // A long text whose every part names n: a torn write would show as a mix.
                std::string text;
                for (int i = 0; i < 200; ++i) text += std::to_string(n) + ",";
                // The order matters to the parent's check: text first, then counter.
                if (!s.setString("text", text) || !s.setInt("counter", n)) _exit(3);
                // Sent only after both writes returned, so a number the parent reads stands for
                // finished work.
                if (write(fds[1], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
            }
        }
        // While the parent held a write end, read would block for ever after the child's death and
        // not report the end of the pipe.
        close(fds[1]);
        const int reads = std::uniform_int_distribution<int>(1, 25)(rng);
        long long reported = -1;
        for (int i = 0; i < reads; ++i) {
            long long n = 0;
            ASSERT_EQ(read(fds[0], &n, sizeof n), static_cast<ssize_t>(sizeof n)) << "writer died early";
            reported = n;
        }
        // Kill somewhere inside a later write.
        usleep(std::uniform_int_distribution<int>(0, 3000)(rng));
        kill(pid, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, and its file locks with it, before the store is
        // opened here.
        waitpid(pid, &status, 0);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped on its own, status " << status;

        SettingsStore s;
        ASSERT_TRUE(s.open(dir.path.string())) << s.lastError();
        const long long counter = s.getInt("counter", -1);
        // The child went on writing while the parent read and slept, so the counter may be ahead
        // of the last number read.
        EXPECT_GE(counter, reported);
        EXPECT_GT(counter, lastSeen);
        lastSeen = counter;
        // The text is written just before the counter: it holds the counter or the one after.
        const std::string text = s.getString("text");
        const std::string part = text.substr(0, text.find(','));
        const long long t = std::stoll(part);
        // A kill between the two writes leaves, say, text 8 with counter 7.
        EXPECT_TRUE(t == counter || t == counter + 1) << t << " vs " << counter;
        std::string whole;
        for (int i = 0; i < 200; ++i) whole += part + ",";
        EXPECT_EQ(text, whole);
    }
}

}  // namespace
}  // namespace eng
