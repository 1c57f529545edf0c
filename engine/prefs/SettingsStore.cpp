#include "engine/prefs/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
// Indexed by the Stmt enum, so the order here must match it entry for entry: Find is 0, Upsert 1,
// Copy 2 and so on. A new statement needs its enumerator at the same position, before StmtCount.
const char* const kSql[] = {
    "SELECT value FROM settings WHERE key = ?1",
    "INSERT INTO settings(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
    "INSERT OR REPLACE INTO settings(key, value) SELECT ?2, value FROM settings WHERE key = ?1",
    "DELETE FROM settings WHERE key = ?1",
    "DELETE FROM settings",
    "SELECT key FROM settings ORDER BY key",
    "INSERT INTO analytics(name, unix_seconds) VALUES(?1, ?2)",
    "SELECT name, unix_seconds FROM analytics ORDER BY id",
};

// Resets a statement when the caller leaves, whatever the path.
struct Reset {
    sqlite3_stmt* s;
    // Clearing the bindings matters as much as the reset: sqlite3_reset keeps bound values, and
    // bindText leaves pointers into the caller's strings.
    ~Reset() {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};

// The text is not copied: every statement is stepped and reset (see Reset) while the caller's
// string is alive.
void bindText(sqlite3_stmt* s, int i, const std::string& v) {
    sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
}

// Page size of a store made from nothing. Save records are stored whole and run to hundreds of
// kilobytes, so large pages keep a record in a handful of pages: fewer writes to the log per
// save. An existing file keeps the page size it was made with.
constexpr int kNewFilePageSize = 65536;
// The log is folded into the main file when it passes this size, whatever the page size: about
// thirty record saves between the two extra syncs a fold costs.
constexpr int kLogBytesBeforeCheckpoint = 16 << 20;
}  // namespace

SettingsStore::~SettingsStore() { close(); }

// The object is built on the first call but not opened; until open() succeeds, getters give their
// defaults and setters return false.
SettingsStore& SettingsStore::get() {
    static SettingsStore s;
    return s;
}

std::string SettingsStore::defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored and HOME is used instead. "/data" gives "/data/palace";
    // with HOME unset or empty too, the result is "./.local/share/palace".
    if (xdg && *xdg == '/') return std::string(xdg) + "/palace";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/palace";
}

// Leaves the connection open, so one failed write does not end the session; open() calls close()
// itself where needed. It must run before close(), as SQLite's message is read from the live
// connection. Being const, it relies on _error being mutable.
bool SettingsStore::fail(const std::string& what) const {
    _error = what;
    if (_db) _error += ": " + std::string(sqlite3_errmsg(_db));
    Log::error("Settings store " + _path + ": " + _error);
    return false;
}

bool SettingsStore::exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

namespace {
constexpr fs::perms kLoose = fs::perms::group_all | fs::perms::others_all;

// The player's progress is theirs alone: the folder 0700, the store and its journals 0600.
void tightenModes(const fs::path& p) {
    std::error_code ec;
    const fs::perms now = fs::status(p, ec).permissions();
    // Nothing is written when the modes are already tight or cannot be read.
    if (ec || (now & kLoose) == fs::perms::none) return;
    // Only the group and other bits are cleared, the owner's stay: 0755 becomes 0700 and 0644
    // becomes 0600. A failure is logged and does not stop open().
    fs::permissions(p, now & ~kLoose, ec);
    if (ec) Log::warning("Settings store: cannot tighten the modes of " + p.string() + ": " + ec.message());
}

// Our two tables with their columns; a file holding anything else is not ours.
bool isOurSchema(sqlite3* db, std::string& why) {
    // The columns are compared as ordered lists, so a change to the CREATE TABLE statements in
    // open() must be repeated here, or existing stores will be refused.
    const std::vector<std::pair<std::string, std::vector<std::string>>> ours = {
        {"settings", {"key", "value"}}, {"analytics", {"id", "name", "unix_seconds"}}};
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", -1, &s,
                           nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return false;
    }
    std::vector<std::string> tables;
    while (sqlite3_step(s) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    for (const auto& t : tables) {
        auto it = std::find_if(ours.begin(), ours.end(), [&](const auto& o) { return o.first == t; });
        if (it == ours.end()) {
            why = "it holds a table \"" + t + "\" the game does not make";
            return false;
        }
        std::vector<std::string> columns;
        sqlite3_stmt* c = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?1)", -1, &c, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(c, 1, t.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(c) == SQLITE_ROW) columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(c, 0)));
        }
        sqlite3_finalize(c);
        // If the column query could not be prepared, the list is still empty and differs from
        // ours, so the file is refused rather than accepted unseen.
        if (columns != it->second) {
            why = "its table \"" + t + "\" has another shape";
            return false;
        }
    }
    // A database with no tables passes, and so does one with settings alone, since open() then
    // creates what is absent. One with only analytics is refused.
    if (!tables.empty() && std::find(tables.begin(), tables.end(), "settings") == tables.end()) {
        why = "it has no settings table";
        return false;
    }
    return true;
}

// A full disk shows as SQLITE_FULL on the store itself, but as an I/O error when the write that
// found no room was the shared-memory index of the log (opening a store that is already there).
bool diskFull(sqlite3* db) { return db && ((sqlite3_errcode(db) & 0xff) == SQLITE_FULL || sqlite3_system_errno(db) == ENOSPC); }
}  // namespace

// For failures where SQLite's own message would mislead or add nothing. The reason is stored
// before close(), which leaves _error and _path alone, so lastError() still works afterwards.
bool SettingsStore::refuse(const std::string& what) {
    _error = what;
    Log::error("Settings store " + _path + ": " + _error);
    close();
    return false;
}

bool SettingsStore::open(const std::string& dataDir) {
    close();
    _error.clear();
    _path = (fs::path(dataDir) / kFileName).string();
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec || !fs::is_directory(dataDir)) return fail("cannot create the data folder " + dataDir);
    tightenModes(dataDir);
    if (fs::exists(_path, ec) && !fs::is_regular_file(_path, ec)) return fail("not a regular file");
    const bool fresh = !fs::exists(_path, ec) || fs::file_size(_path, ec) == 0;
    if (!fs::exists(_path, ec)) {
        // Made by us with its mode, so that no umask leaves it readable by others; SQLite gives
        // the journal files the mode of the store.
        const int fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) return refuse(errno == ENOSPC ? "disk full" : "cannot create " + _path + ": " + std::strerror(errno));
        ::close(fd);
    }
    for (const char* tail : {"", "-wal", "-shm", "-journal"})
        if (fs::exists(_path + tail, ec)) tightenModes(_path + tail);

    if (sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        if (diskFull(_db)) return refuse("disk full");
        fail("cannot open");
        close();
        return false;
    }
    sqlite3_busy_timeout(_db, 2000);
    // Look before writing anything: a foreign or damaged file must stay as it is.
    if (!fresh) {
        sqlite3_stmt* check = nullptr;
        std::string verdict;
        if (sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK) {
            if (sqlite3_step(check) == SQLITE_ROW) {
                const unsigned char* r = sqlite3_column_text(check, 0);
                verdict = r ? reinterpret_cast<const char*>(r) : "";
            } else {
                verdict = sqlite3_errmsg(_db);
            }
        } else {
            verdict = sqlite3_errmsg(_db);
        }
        sqlite3_finalize(check);
        if (verdict != "ok" && diskFull(_db)) return refuse("disk full");
        if (verdict != "ok") return refuse("the file is damaged or not a settings store (" + verdict + "); it was left untouched");
        std::string why;
        if (!isOurSchema(_db, why)) return refuse("the file is not a settings store (" + why + "); it was left untouched");
    }
    // The page size has to be set before the first table is made and before the log is used.
    if (fresh && !exec(("PRAGMA page_size=" + std::to_string(kNewFilePageSize)).c_str())) {
        fail("cannot set the page size");
        close();
        return false;
    }
    // Debian builds SQLite with secure_delete on, which rewrites every freed page with zeros: a
    // save of the player record then writes the old record's pages twice. The store holds no
    // secret (progress, switches, the analytics queue), so freed pages need not be wiped.
    const bool ready = exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=FULL") &&
                       exec("PRAGMA secure_delete=OFF") &&
                       exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)") &&
                       exec("CREATE TABLE IF NOT EXISTS analytics (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                            "name TEXT NOT NULL, unix_seconds INTEGER NOT NULL)");
    if (!ready) {
        if (diskFull(_db)) return refuse("disk full");
        fail("cannot set up the tables");
        close();
        return false;
    }
    int pageSize = 4096;
    sqlite3_stmt* ps = nullptr;
    if (sqlite3_prepare_v2(_db, "PRAGMA page_size", -1, &ps, nullptr) == SQLITE_OK && sqlite3_step(ps) == SQLITE_ROW)
        pageSize = sqlite3_column_int(ps, 0);
    sqlite3_finalize(ps);
    if (pageSize <= 0) pageSize = 4096;
    sqlite3_wal_autocheckpoint(_db, kLogBytesBeforeCheckpoint / pageSize > 0 ? kLogBytesBeforeCheckpoint / pageSize : 1);
    exec(("PRAGMA journal_size_limit=" + std::to_string(kLogBytesBeforeCheckpoint)).c_str());
    for (int i = 0; i < StmtCount; ++i) {
        if (sqlite3_prepare_v3(_db, kSql[i], -1, SQLITE_PREPARE_PERSISTENT, &_stmts[i], nullptr) != SQLITE_OK) {
            fail("cannot prepare statements");
            close();
            return false;
        }
    }
    return true;
}

// Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
// ones. Finalizing null does nothing and the pointers are nulled, so repeated calls and a
// half-finished open() are both fine.
void SettingsStore::close() {
    for (auto*& s : _stmts) {
        sqlite3_finalize(s);
        s = nullptr;
    }
    if (_db) sqlite3_close(_db);
    _db = nullptr;
}

bool SettingsStore::step(sqlite3_stmt* s, const char* what) {
    Reset r{s};
    // SQLITE_DONE means the write's implicit transaction has committed. On failure, fail() reads
    // the error before Reset runs at scope exit.
    if (sqlite3_step(s) != SQLITE_DONE) return fail(what);
    return true;
}

// The value column has no declared type, so SQLite stores what is bound without converting it.
// Writing an existing key replaces its type as well: after setInt, findString on that key finds
// nothing.
bool SettingsStore::setString(const std::string& key, const std::string& value) {
    if (!_db) return fail("not open");
    sqlite3_stmt* s = stmt(Upsert);
    bindText(s, 1, key);
    bindText(s, 2, value);
    return step(s, "cannot write a value");
}

bool SettingsStore::setInt(const std::string& key, std::int64_t value) {
    if (!_db) return fail("not open");
    sqlite3_stmt* s = stmt(Upsert);
    bindText(s, 1, key);
    sqlite3_bind_int64(s, 2, value);
    return step(s, "cannot write a value");
}

bool SettingsStore::setFloat(const std::string& key, double value) {
    if (!_db) return fail("not open");
    sqlite3_stmt* s = stmt(Upsert);
    bindText(s, 1, key);
    sqlite3_bind_double(s, 2, value);
    return step(s, "cannot write a value");
}

std::optional<std::string> SettingsStore::findString(const std::string& key) const {
    if (!_db) return std::nullopt;
    sqlite3_stmt* s = stmt(Find);
    Reset r{s};
    bindText(s, 1, key);
    // The type is checked before the text is fetched, because sqlite3_column_text would turn a
    // number into text.
    if (sqlite3_step(s) != SQLITE_ROW || sqlite3_column_type(s, 0) != SQLITE_TEXT) return std::nullopt;
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    // The byte count keeps any zero bytes inside the value. The copy is made before Reset runs,
    // after which SQLite's pointer is no longer valid.
    return std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
}

std::optional<std::int64_t> SettingsStore::findInt(const std::string& key) const {
    if (!_db) return std::nullopt;
    sqlite3_stmt* s = stmt(Find);
    Reset r{s};
    bindText(s, 1, key);
    if (sqlite3_step(s) != SQLITE_ROW || sqlite3_column_type(s, 0) != SQLITE_INTEGER) return std::nullopt;
    return sqlite3_column_int64(s, 0);
}

std::optional<double> SettingsStore::findFloat(const std::string& key) const {
    if (!_db) return std::nullopt;
    sqlite3_stmt* s = stmt(Find);
    Reset r{s};
    bindText(s, 1, key);
    // Integers are not widened: a key written with setInt(2) is absent here, while setFloat(2.0)
    // is stored as a float and found.
    if (sqlite3_step(s) != SQLITE_ROW || sqlite3_column_type(s, 0) != SQLITE_FLOAT) return std::nullopt;
    return sqlite3_column_double(s, 0);
}

bool SettingsStore::hasKey(const std::string& key) const {
    if (!_db) return false;
    sqlite3_stmt* s = stmt(Find);
    Reset r{s};
    bindText(s, 1, key);
    return sqlite3_step(s) == SQLITE_ROW;
}

// Deleting an absent key succeeds, since the statement completes without touching a row.
bool SettingsStore::deleteKey(const std::string& key) {
    if (!_db) return fail("not open");
    sqlite3_stmt* s = stmt(Delete);
    bindText(s, 1, key);
    return step(s, "cannot delete a value");
}

// The limit belongs to this connection and is gone after reopening. SQLite will not set it below
// the current size of the database.
bool SettingsStore::capPagesForTest(int pages) {
    return _db && exec(("PRAGMA max_page_count=" + std::to_string(pages)).c_str());
}

// Gives 0 when the store is closed or the query fails.
int SettingsStore::pageCount() const {
    int n = 0;
    sqlite3_stmt* s = nullptr;
    if (_db && sqlite3_prepare_v2(_db, "PRAGMA page_count", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        n = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    return n;
}

bool SettingsStore::copyValue(const std::string& from, const std::string& to) {
    if (!_db) return fail("not open");
    sqlite3_stmt* s = stmt(Copy);
    bindText(s, 1, from);
    bindText(s, 2, to);
    if (!step(s, "cannot copy a value")) return false;
    // When `from` is absent the SELECT yields no row, so the insert succeeds with zero changes.
    // That case returns false without logging and leaves lastError() as it was.
    return sqlite3_changes(_db) > 0;
}

// Clears the settings table only; the analytics entries stay.
bool SettingsStore::deleteAll() {
    if (!_db) return fail("not open");
    return step(stmt(DeleteAll), "cannot delete the values");
}

bool SettingsStore::flush() {
    if (!_db) return fail("not open");
    if (!exec("PRAGMA wal_checkpoint(FULL)")) return fail("cannot flush");
    return true;
}

std::vector<std::string> SettingsStore::keys() const {
    std::vector<std::string> out;
    if (!_db) return out;
    // The order is SQLite's default byte-wise one, so "B" comes before "a".
    sqlite3_stmt* s = stmt(Keys);
    Reset r{s};
    while (sqlite3_step(s) == SQLITE_ROW) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        out.emplace_back(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    }
    return out;
}

// The time is stored as given and does not affect the order: analytics() sorts by the growing id,
// so entries keep their order even if the clock is set back.
bool SettingsStore::appendAnalytics(const std::string& name, std::int64_t unixSeconds) {
    if (!_db) return fail("not open");
    sqlite3_stmt* s = stmt(Append);
    bindText(s, 1, name);
    sqlite3_bind_int64(s, 2, unixSeconds);
    return step(s, "cannot append to the analytics log");
}

std::vector<SettingsStore::AnalyticsEntry> SettingsStore::analytics() const {
    std::vector<AnalyticsEntry> out;
    if (!_db) return out;
    sqlite3_stmt* s = stmt(ListAnalytics);
    Reset r{s};
    while (sqlite3_step(s) == SQLITE_ROW) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        out.push_back({std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(s, 0))), sqlite3_column_int64(s, 1)});
    }
    return out;
}

}  // namespace eng
