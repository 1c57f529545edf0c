#include "framework/records/ILocalData.h"

#include <algorithm>

#include "engine/prefs/SettingsStore.h"
#include "framework/records/CacheUtils.h"
#include "framework/time/TimeUtils.h"

namespace fw {

std::optional<std::string> LocalDataStore::read(const std::string& key) { return CacheUtils::getData(key); }

// Each write of the store is its own synced transaction, so a record is on disk without a flush;
// folding the log into the main file on every save would cost a second sync of the whole text.
bool LocalDataStore::write(const std::string& key, const std::string& text) { return CacheUtils::store().setString(key, text); }

void LocalDataStore::remove(const std::string& key) { CacheUtils::clearData(key); }

namespace {
std::function<void()> gNotice, gRecovered, gRepairNotice;
bool gNoticeShown = false;  // in the current failure streak
bool gRepairShown = false;
std::vector<IUnsavedRecord*> gUnsaved;  // records whose last write failed
bool gRetrying = false;
long gRecordWrites = 0;

std::string freshBackupKey(const std::string& key) {
    std::string base = key + ".damaged." + std::to_string(TimeUtils::GetTimeBySecond());
    std::string backup = base;
    for (int n = 2; CacheUtils::hasKey(backup); ++n) backup = base + "." + std::to_string(n);
    return backup;
}
}  // namespace

std::optional<std::string> LocalDataStore::keepDamaged(const std::string& key, const std::string& text) {
    std::string backup = freshBackupKey(key);
    if (!CacheUtils::saveData(backup, text)) return std::nullopt;
    return backup;
}

void LocalDataStore::setWriteFailureNotice(std::function<void()> failed, std::function<void()> recovered) {
    gNotice = std::move(failed);
    gRecovered = std::move(recovered);
    gNoticeShown = false;
}

void LocalDataStore::setRepairNotice(std::function<void()> notice) {
    gRepairNotice = std::move(notice);
    gRepairShown = false;
}

void LocalDataStore::noticeRepaired() {
    if (gRepairShown || !gRepairNotice) return;
    gRepairShown = true;
    gRepairNotice();
}

bool LocalDataStore::writeRecord(IUnsavedRecord* record, const std::string& key, const std::string& text) {
    if (!write(key, text)) {
        if (std::find(gUnsaved.begin(), gUnsaved.end(), record) == gUnsaved.end()) gUnsaved.push_back(record);
        eng::Log::error("Save record " + key + " was not stored (" + CacheUtils::store().lastError() +
                        "); it is kept in memory and stored at the next write that succeeds");
        if (!gNoticeShown && gNotice) {
            gNoticeShown = true;
            gNotice();
        }
        return false;
    }
    ++gRecordWrites;
    forget(record);
    if (!gRetrying && !gUnsaved.empty()) {
        gRetrying = true;
        auto due = gUnsaved;
        for (IUnsavedRecord* r : due)
            if (!r->SaveData()) break;  // still full: the rest stay remembered
        gRetrying = false;
    }
    // The streak ends once everything held in memory is stored again.
    if (!gRetrying && gNoticeShown && gUnsaved.empty()) {
        gNoticeShown = false;
        eng::Log::info("Save records are stored again");
        if (gRecovered) gRecovered();
    }
    return true;
}

void LocalDataStore::forget(IUnsavedRecord* record) { std::erase(gUnsaved, record); }

bool LocalDataStore::hasUnsaved() { return !gUnsaved.empty(); }

long LocalDataStore::recordWrites() { return gRecordWrites; }

bool LocalDataStore::holdsNonText(const std::string& key) {
    return CacheUtils::hasKey(key) && !CacheUtils::getData(key);
}

std::optional<std::string> LocalDataStore::keepDamagedValue(const std::string& key) {
    std::string backup = freshBackupKey(key);
    if (!CacheUtils::store().copyValue(key, backup)) return std::nullopt;
    return backup;
}

}  // namespace fw
