#include "engine/prefs/SettingsStore.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
const char* const kSql[] = {
    "SELECT value FROM settings WHERE key = ?1",
    "INSERT INTO settings(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
    "DELETE FROM settings WHERE key = ?1",
    "DELETE FROM settings",
    "SELECT key FROM settings ORDER BY key",
    "INSERT INTO analytics(name, unix_seconds) VALUES(?1, ?2)",
    "SELECT name, unix_seconds FROM analytics ORDER BY id",
};

// Resets a statement when the caller leaves, whatever the path.
struct Reset {
    sqlite3_stmt* s;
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

SettingsStore& SettingsStore::get() {
    static SettingsStore s;
    return s;
}

std::string SettingsStore::defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/palace";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/palace";
}

bool SettingsStore::fail(const std::string& what) const {
    _error = what;
    if (_db) _error += ": " + std::string(sqlite3_errmsg(_db));
    Log::error("Settings store " + _path + ": " + _error);
    return false;
}

bool SettingsStore::exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool SettingsStore::open(const std::string& dataDir) {
    close();
    _error.clear();
    _path = (fs::path(dataDir) / kFileName).string();
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec || !fs::is_directory(dataDir)) return fail("cannot create the data folder " + dataDir);
    if (fs::exists(_path, ec) && !fs::is_regular_file(_path, ec)) return fail("not a regular file");
    const bool fresh = !fs::exists(_path, ec) || fs::file_size(_path, ec) == 0;

    if (sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        fail("cannot open");
        close();
        return false;
    }
    sqlite3_busy_timeout(_db, 2000);
    // Look before writing anything: a foreign or damaged file must stay as it is.
    bool healthy = false;
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK && sqlite3_step(check) == SQLITE_ROW) {
        const unsigned char* r = sqlite3_column_text(check, 0);
        healthy = r && std::string(reinterpret_cast<const char*>(r)) == "ok";
    }
    sqlite3_finalize(check);
    if (!healthy) {
        fail("the file is not a settings store or is damaged; it was left untouched");
        close();
        return false;
    }
    // The page size has to be set before the first table is made and before the log is used.
    if (fresh && !exec(("PRAGMA page_size=" + std::to_string(kNewFilePageSize)).c_str())) {
        fail("cannot set the page size");
        close();
        return false;
    }
    const bool ready = exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=FULL") &&
                       exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)") &&
                       exec("CREATE TABLE IF NOT EXISTS analytics (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                            "name TEXT NOT NULL, unix_seconds INTEGER NOT NULL)");
    if (!ready) {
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
    if (sqlite3_step(s) != SQLITE_DONE) return fail(what);
    return true;
}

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
    if (sqlite3_step(s) != SQLITE_ROW || sqlite3_column_type(s, 0) != SQLITE_TEXT) return std::nullopt;
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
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

bool SettingsStore::deleteKey(const std::string& key) {
    if (!_db) return fail("not open");
    sqlite3_stmt* s = stmt(Delete);
    bindText(s, 1, key);
    return step(s, "cannot delete a value");
}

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
    sqlite3_stmt* s = stmt(Keys);
    Reset r{s};
    while (sqlite3_step(s) == SQLITE_ROW) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        out.emplace_back(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    }
    return out;
}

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
