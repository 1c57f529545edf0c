/*
 * Passes typed reads and writes by key to the store chosen by store(), flushing after each save.
 */
#include "framework/records/CacheUtils.h"

#include "engine/prefs/SettingsStore.h"

namespace fw {
namespace {
// Not owned: whoever sets it must keep it alive while in use, and setting null goes back to the
// game's store.
eng::SettingsStore* overrideStore = nullptr;
}

eng::SettingsStore& CacheUtils::store() { return overrideStore ? *overrideStore : eng::SettingsStore::get(); }

void CacheUtils::setStore(eng::SettingsStore* s) { overrideStore = s; }

std::optional<std::string> CacheUtils::getData(const std::string& key) { return store().findString(key); }

bool CacheUtils::saveData(const std::string& key, const std::string& data) {
    // A failed write skips the flush; true needs both to succeed.
    return store().setString(key, data) && store().flush();
}

bool CacheUtils::saveData(const std::string& key, int data) { return store().setInt(key, data) && store().flush(); }

bool CacheUtils::saveData(const std::string& key, float data) { return store().setFloat(key, data) && store().flush(); }

int CacheUtils::getDataInt(const std::string& key) {
    auto v = store().findInt(key);
    // A stored -1 looks the same as an absent key; hasKey tells whether the key exists.
    return v ? static_cast<int>(*v) : -1;
}

float CacheUtils::getDataFloat(const std::string& key) {
    auto v = store().findFloat(key);
    return v ? static_cast<float>(*v) : -1.0f;
}

bool CacheUtils::hasKey(const std::string& key) { return store().hasKey(key); }

void CacheUtils::clearData(const std::string& key) { store().deleteKey(key); }

void CacheUtils::flush() { store().flush(); }

}  // namespace fw
