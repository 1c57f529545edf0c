#pragma once
// The game's access to the settings store: strings (save records, switches, once-only marks),
// ints and floats by key. Every save is written and flushed before it returns.
#include <optional>
#include <string>

namespace eng {
class SettingsStore;
}

namespace fw {

class CacheUtils {
public:
    // The stored string, or nothing when the key is absent.
    static std::optional<std::string> getData(const std::string& key);
    // The save operations return false when the write did not reach the disk (the store logs why).
    static bool saveData(const std::string& key, const std::string& data);
    static bool saveData(const std::string& key, const char* data) { return saveData(key, std::string(data ? data : "")); }
    static bool saveData(const std::string& key, int data);
    static bool saveData(const std::string& key, float data);
    // -1 when the key is absent (or holds another type).
    static int getDataInt(const std::string& key);
    static float getDataFloat(const std::string& key);
    static bool hasKey(const std::string& key);
    // Deletes the key; it reaches the disk with the next flush.
    static void clearData(const std::string& key);
    static void flush();

    // The store in use: the game's own unless another was set (tests use a temporary one).
    static eng::SettingsStore& store();
    static void setStore(eng::SettingsStore* store);
};

}  // namespace fw
