#pragma once
// Base of the save records: one payload in memory, stored whole as JSON text under one
// settings key after every change. A stored text that does not parse is never thrown away: it
// is kept under "<key>.damaged.<unix seconds>", one line is logged, and a new record starts.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "framework/base/RecordFields.h"

namespace fw {

class LocalDataStore {
public:
    static std::optional<std::string> read(const std::string& key);
    // On disk when it returns true: the store syncs every write itself.
    static bool write(const std::string& key, const std::string& text);
    static void remove(const std::string& key);
    // Stores `text` under a fresh backup key; the key used, or nothing when the write failed.
    static std::optional<std::string> keepDamaged(const std::string& key, const std::string& text);
};

template <class T>
class ILocalData {
public:
    virtual ~ILocalData() = default;

    virtual std::string saveKey() const = 0;
    virtual void InitData(bool isNew) {}
    virtual T CreateData() = 0;

    T& GetData() {
        if (_data) return *_data;
        bool isNew = true;
        auto text = LocalDataStore::read(saveKey());
        if (text && !text->empty()) {
            T loaded{};
            rec::Notes notes;
            std::string error;
            if (rec::readText(*text, loaded, notes, &error)) {
                _data = std::make_unique<T>(std::move(loaded));
                isNew = false;
                if (!notes.empty()) {
                    std::string all;
                    for (const auto& n : notes) all += (all.empty() ? "" : "; ") + n;
                    eng::Log::warning("Save record " + saveKey() + " loaded with defaults for: " + all);
                }
            } else {
                auto backup = LocalDataStore::keepDamaged(saveKey(), *text);
                if (backup) {
                    eng::Log::error("Save record " + saveKey() + " is damaged (" + error + "); kept it as " + *backup +
                                    " and started a new record");
                } else {
                    // Without a backup, writing would lose the only copy: keep it and do not save.
                    _saveBlocked = true;
                    eng::Log::error("Save record " + saveKey() + " is damaged (" + error +
                                    ") and could not be backed up; this run will not overwrite it");
                }
            }
        }
        if (!_data) _data = std::make_unique<T>(CreateData());
        InitData(isNew);
        return *_data;
    }

    bool SaveData() {
        if (!_data || _saveBlocked) return false;
        if (_batchDepth > 0) {
            _savePending = true;
            return true;
        }
        rec::writeTextTo(_saveText, *_data);
        return LocalDataStore::write(saveKey(), _saveText);
    }

    // One operation made of several changes (a chat reply takes gold twice and records the
    // reply) saves once, when its outermost batch ends: one durable write instead of three, and
    // no stored state with the gold taken but the reply missing.
    // The announcements of the operation (see announce) go out after that save, in order.
    class SaveBatch {
    public:
        explicit SaveBatch(ILocalData& r) : _r(r) { ++_r._batchDepth; }
        // May pass on what a listener of an announcement throws, as a direct send would.
        ~SaveBatch() noexcept(false) {
            if (--_r._batchDepth != 0) return;
            if (_r._savePending) {
                _r._savePending = false;
                _r.SaveData();
            }
            auto due = std::move(_r._announcements);
            _r._announcements.clear();
            for (auto& a : due) a();
        }
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        ILocalData& _r;
    };
    // Runs `send` (an event to the screens) once the record is saved: at once outside an
    // operation, else when its outermost batch has saved. Listeners therefore always see the
    // stored record, and never run inside the operation that changes it.
    void announce(std::function<void()> send) {
        if (_batchDepth > 0) _announcements.push_back(std::move(send));
        else send();
    }
    void ClearData() { LocalDataStore::remove(saveKey()); }
    bool isLoaded() const { return _data != nullptr; }
    bool savePending() const { return _savePending; }

protected:
    std::unique_ptr<T> _data;
    bool _saveBlocked = false;
    int _batchDepth = 0;
    bool _savePending = false;

private:
    std::vector<std::function<void()>> _announcements;  // waiting for the batch's save
    std::string _saveText;  // the last text saved; kept so that each save reuses its room
};

}  // namespace fw
