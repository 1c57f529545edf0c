// What the store does with files that are not its own, damaged files, loose modes and a full disk.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/prefs/SettingsStore.h"
#include "tests/engine/audio/TestSound.h"

namespace eng {
namespace {

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string.
std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Builds the file with plain SQLite, so nothing the store does at creation is in it. A failed
// ASSERT here leaves only this helper, not the calling test. The close comes last so that the
// bytes are settled before a test reads them.
void makeDatabase(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Permission bits only. A missing file gives 0, which fails the comparisons with 0700 and 0600.
unsigned modeOf(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

}  // namespace

// Another program's SQLite files: refused before anything is written, so every byte stays and
// no journal file appears beside them.
TEST(SettingsStoreForeignTest, ForeignDatabasesAreRefusedUnchanged) {
    // The first has a settings table with other columns, the second has none, and the third has
    // the right table next to an unknown one: the table's name alone must not be enough.
    const char* const shapes[] = {
        "CREATE TABLE settings (id INTEGER PRIMARY KEY, name TEXT, colour TEXT); INSERT INTO settings VALUES (1, 'a', 'b');",
        "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('mine');",
        "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value); CREATE TABLE photos (path TEXT);",
    };
    for (const char* sql : shapes) {
        testfx::TempDir dir;
        const auto file = dir.path / SettingsStore::kFileName;
        makeDatabase(file, sql);
        const std::string before = readBytes(file);
        SettingsStore store;
        EXPECT_FALSE(store.open(dir.path.string())) << sql;
        EXPECT_NE(store.lastError().find("not a settings store"), std::string::npos) << store.lastError();
        EXPECT_EQ(readBytes(file), before) << sql;
        EXPECT_FALSE(std::filesystem::exists(dir.path / "settings.db-wal")) << sql;
    }
}

// A page of zeros in the middle of a real store: reported as damage with SQLite's reason.
TEST(SettingsStoreForeignTest, AZeroedPageIsReportedAsDamage) {
    testfx::TempDir dir;
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(dir.path.string()));
        // 40 values of 20000 bytes make about 800000, so the file is well past the three pages
        // required below.
        for (int i = 0; i < 40; ++i) ASSERT_TRUE(store.setString("k" + std::to_string(i), std::string(20000, 'a' + i % 26)));
        ASSERT_TRUE(store.flush());
    }
    const auto file = dir.path / SettingsStore::kFileName;
    // SQLite could replay a leftover log over the zeroed page and hide the damage.
    std::filesystem::remove(dir.path / "settings.db-wal");
    std::filesystem::remove(dir.path / "settings.db-shm");
    std::string bytes = readBytes(file);
    const std::size_t page = 65536;
    ASSERT_GT(bytes.size(), 3 * page);
    // Clears bytes 65536 to 131071, the second page. The first keeps the file header, so the file
    // still looks like a database.
    std::fill(bytes.begin() + page, bytes.begin() + 2 * page, '\0');
    testfx::writeFile(file, bytes);
    SettingsStore store;
    EXPECT_FALSE(store.open(dir.path.string()));
    EXPECT_NE(store.lastError().find("damaged"), std::string::npos) << store.lastError();
    // "not an error" is SQLite's text for a success code; finding it would mean the real reason
    // was lost before the message was made.
    EXPECT_EQ(store.lastError().find("not an error"), std::string::npos) << store.lastError();
    EXPECT_EQ(readBytes(file), bytes);
}

TEST(SettingsStoreModesTest, NewFolderAndFilesAreTheOwnersOnlyEvenUnderUmaskZero) {
    testfx::TempDir dir;
    // With umask 0 the system removes no permission bits, so the modes checked below come from the
    // store. The umask belongs to the whole process, so it is put back before an ASSERT can leave
    // the test.
    const mode_t old = ::umask(0);
    SettingsStore store;
    const bool opened = store.open((dir.path / "palace").string());
    ::umask(old);
    ASSERT_TRUE(opened) << store.lastError();
    // A write makes sure that the -wal and -shm files exist before their modes are read.
    ASSERT_TRUE(store.setString("k", "v"));
    EXPECT_EQ(modeOf(dir.path / "palace"), 0700u);
    EXPECT_EQ(modeOf(dir.path / "palace" / "settings.db"), 0600u);
    EXPECT_EQ(modeOf(dir.path / "palace" / "settings.db-wal"), 0600u);
    EXPECT_EQ(modeOf(dir.path / "palace" / "settings.db-shm"), 0600u);
}

TEST(SettingsStoreModesTest, LooseModesAreTightenedAtStart) {
    testfx::TempDir dir;
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(dir.path.string()));
        ASSERT_TRUE(store.setString("k", "v"));
    }
    // The first store is gone by now, so the tightening has to come from the second open.
    std::filesystem::permissions(dir.path, std::filesystem::perms(0755));
    std::filesystem::permissions(dir.path / "settings.db", std::filesystem::perms(0666));
    SettingsStore store;
    ASSERT_TRUE(store.open(dir.path.string()));
    EXPECT_EQ(modeOf(dir.path), 0700u);
    EXPECT_EQ(modeOf(dir.path / "settings.db"), 0600u);
    EXPECT_EQ(store.getString("k"), "v");
}

// A full disk: the write that does not fit says so, and what was stored before stays readable.
TEST(SettingsStoreFullDiskTest, AWriteThatDoesNotFitFailsAndKeepsTheOldValue) {
    testfx::TempDir dir;
    SettingsStore store;
    ASSERT_TRUE(store.open(dir.path.string()));
    ASSERT_TRUE(store.setString("UserData", "small"));
    // The file may not grow beyond its present pages. 200000 bytes need at least four pages of
    // 65536, so the next write cannot fit.
    ASSERT_TRUE(store.capPagesForTest(store.pageCount()));
    Log::clear();
    EXPECT_FALSE(store.setString("UserData", std::string(200000, 'x')));
    EXPECT_NE(store.lastError().find("full"), std::string::npos) << store.lastError();
    // Same key as the failed write: the old value must not have been removed or half replaced.
    EXPECT_EQ(store.getString("UserData"), "small");
}

}  // namespace eng
