#pragma once
// The player's settings: typed values by key in an SQLite file ("settings.db") in the player's
// data folder, plus the desktop analytics log beside them. Every write is its own transaction
// with a full sync, so a value is on disk when the setter returns. Keys and values only ever
// travel as bound parameters.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SettingsStore {
public:
    SettingsStore() = default;
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The game's store (the app opens it at start).
    static SettingsStore& get();
    // $XDG_DATA_HOME/palace, or ~/.local/share/palace.
    static std::string defaultDataDir();
    static constexpr const char* kFileName = "settings.db";

    // Opens (creating when absent) the store in `dataDir`. An existing file that is not a
    // settings store, or is damaged, is left untouched: false, with the reason in lastError().
    bool open(const std::string& dataDir);
    void close();
    bool isOpen() const { return _db != nullptr; }
    const std::string& lastError() const { return _error; }
    const std::string& filePath() const { return _path; }

    // Setters return false (and log) when the write did not reach the disk.
    bool setString(const std::string& key, const std::string& value);
    bool setInt(const std::string& key, std::int64_t value);
    bool setFloat(const std::string& key, double value);
    // A value stored under another type reads as absent.
    std::optional<std::string> findString(const std::string& key) const;
    std::optional<std::int64_t> findInt(const std::string& key) const;
    std::optional<double> findFloat(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& def = "") const { return findString(key).value_or(def); }
    std::int64_t getInt(const std::string& key, std::int64_t def = 0) const { return findInt(key).value_or(def); }
    double getFloat(const std::string& key, double def = 0) const { return findFloat(key).value_or(def); }
    bool hasKey(const std::string& key) const;
    bool deleteKey(const std::string& key);
    // Stores under `to` the value of `from` as it is, whatever its type; false when `from` is
    // absent or the write failed.
    bool copyValue(const std::string& from, const std::string& to);
    bool deleteAll();
    // Writes are durable already; this also folds the write-ahead log into the main file.
    bool flush();
    // A full disk, as tests make it: the file may not grow past `pages` pages in this run.
    bool capPagesForTest(int pages);
    int pageCount() const;
    // Every key, sorted.
    std::vector<std::string> keys() const;

    // Desktop analytics log, in the order written.
    struct AnalyticsEntry {
        std::string name;
        std::int64_t unixSeconds = 0;
        bool operator==(const AnalyticsEntry&) const = default;
    };
    bool appendAnalytics(const std::string& name, std::int64_t unixSeconds);
    std::vector<AnalyticsEntry> analytics() const;

private:
    enum Stmt { Find, Upsert, Copy, Delete, DeleteAll, Keys, Append, ListAnalytics, StmtCount };
    bool fail(const std::string& what) const;
    // Sets the reason without the last SQLite message, logs it and closes: false.
    bool refuse(const std::string& what);
    bool exec(const char* sql);
    // Runs a write statement whose parameters are bound; false on failure.
    bool step(sqlite3_stmt* s, const char* what);
    sqlite3_stmt* stmt(Stmt which) const { return _stmts[which]; }

    sqlite3* _db = nullptr;
    sqlite3_stmt* _stmts[StmtCount] = {};
    std::string _path;
    mutable std::string _error;
};

}  // namespace eng
