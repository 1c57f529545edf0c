#include "framework/base/ILocalData.h"

#include "engine/prefs/SettingsStore.h"
#include "framework/utils/CacheUtils.h"
#include "framework/utils/TimeUtils.h"

namespace fw {

std::optional<std::string> LocalDataStore::read(const std::string& key) { return CacheUtils::getData(key); }

// Each write of the store is its own synced transaction, so a record is on disk without a flush;
// folding the log into the main file on every save would cost a second sync of the whole text.
bool LocalDataStore::write(const std::string& key, const std::string& text) { return CacheUtils::store().setString(key, text); }

void LocalDataStore::remove(const std::string& key) { CacheUtils::clearData(key); }

std::optional<std::string> LocalDataStore::keepDamaged(const std::string& key, const std::string& text) {
    std::string base = key + ".damaged." + std::to_string(TimeUtils::GetTimeBySecond());
    std::string backup = base;
    for (int n = 2; CacheUtils::hasKey(backup); ++n) backup = base + "." + std::to_string(n);
    if (!CacheUtils::saveData(backup, text)) return std::nullopt;
    return backup;
}

}  // namespace fw
