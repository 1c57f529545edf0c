#pragma once
// Base of the save records: one payload in memory, stored whole as JSON text under one
// settings key after every change. A stored text that loading changes is never thrown away: a
// text that does not parse, a member of the wrong type or out of range, or a value the record's
// repair mends, keeps the original under "<key>.damaged.<unix seconds>" before anything is
// written over it; one line is logged and the player is told once.
#include <functional>
#include <type_traits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "framework/records/RecordFields.h"

namespace fw {

// A record that may hold changes the store has not taken yet (a full disk).
class IUnsavedRecord {
public:
    virtual ~IUnsavedRecord() = default;
    virtual bool SaveData() = 0;
};

class LocalDataStore {
public:
    // A write that failed is logged each time; the player is told once per failure streak
    // through `failed` (the game shows a toast), and play goes on in memory. The next change
    // tries again; the first write that succeeds after a streak calls `recovered`.
    static void setWriteFailureNotice(std::function<void()> failed, std::function<void()> recovered = {});
    // A record that loading changed (repaired, or damaged and started anew, its original kept)
    // is told to the player once per run through this notice.
    static void setRepairNotice(std::function<void()> notice);
    static void noticeRepaired();
    // Writes `text` for `record`; when it fails the record is remembered, and the next write that
    // succeeds stores every remembered record again, so nothing of the run is lost.
    static bool writeRecord(IUnsavedRecord* record, const std::string& key, const std::string& text);
    static void forget(IUnsavedRecord* record);
    static bool hasUnsaved();
    // Durable record writes stored since the process started (tests and benchmarks count the
    // saves an operation makes).
    static long recordWrites();

    static std::optional<std::string> read(const std::string& key);
    // On disk when it returns true: the store syncs every write itself.
    static bool write(const std::string& key, const std::string& text);
    static void remove(const std::string& key);
    // Stores `text` under a fresh backup key; the key used, or nothing when the write failed.
    static std::optional<std::string> keepDamaged(const std::string& key, const std::string& text);
    // True when `key` holds a value that is not text (a number or bytes, as a damaged or
    // foreign store can hold): such a record is damaged, not absent.
    static bool holdsNonText(const std::string& key);
    // Copies the value under `key`, whatever its type, to a fresh backup key; the key used.
    static std::optional<std::string> keepDamagedValue(const std::string& key);
};

template <class T>
class ILocalData : public IUnsavedRecord {
public:
    ~ILocalData() override { LocalDataStore::forget(this); }

    virtual std::string saveKey() const = 0;
    virtual void InitData(bool isNew) {}
    virtual T CreateData() = 0;
    // Load-time repair of a stored record that breaks the record's invariants (a hostile or
    // damaged file): fixes `data` in place and names each fix in `fixes`. The original text is
    // then kept under a ".damaged" key before the repaired record is saved.
    virtual void Repair(T& data, std::vector<std::string>& fixes) {}

    T& GetData() {
        if (_data) return *_data;
        bool isNew = true;
        bool repaired = false;
        bool replaced = false;  // a damaged record kept aside: the new one is stored in its place
        auto text = LocalDataStore::read(saveKey());
        if (text && !text->empty()) {
            T loaded{};
            rec::Notes notes;
            std::string error;
            if (rec::readText(*text, loaded, notes, &error, &notes)) {
                _data = std::make_unique<T>(std::move(loaded));
                isNew = false;
                // A member the mapper could not take (a text where a number is, a number out of
                // range, a member it does not know) is a change like any repair: the original is kept before it is replaced.
                std::vector<std::string> fixes(notes.begin(), notes.end());
                Repair(*_data, fixes);
                if (!fixes.empty()) repaired = keptRepaired(fixes, LocalDataStore::keepDamaged(saveKey(), *text));
            } else {
                replaced = keepAside(error, LocalDataStore::keepDamaged(saveKey(), *text));
            }
        } else if (!text && LocalDataStore::holdsNonText(saveKey())) {
            replaced = keepAside("the stored value is not text", LocalDataStore::keepDamagedValue(saveKey()));
        }
        if (!_data) _data = std::make_unique<T>(CreateData());
        InitData(isNew);
        // Stored at once, so that the next start neither finds the damage again nor makes another copy.
        if (repaired || replaced) SaveData();
        return *_data;
    }

    bool SaveData() override {
        if (!_data || _saveBlocked) return false;
        if (_operationDepth > 0) {
            _savePending = true;
            return true;
        }
        rec::writeTextTo(_saveText, *_data);
        return LocalDataStore::writeRecord(this, saveKey(), _saveText);
    }

    // One operation made of several changes (a chat reply takes gold twice and records the
    // reply) saves once, when its outermost operation ends: one durable write instead of three,
    // and no stored state with the gold taken but the reply missing. Operations nest.
    //     return operation([&] { ...changes...; return result; });
    // The announcements of the operation (see announce) go out after that save, in order, sent
    // here in plain code and never from a destructor: what a listener throws passes on as from a
    // direct send. A body that throws still stores what it changed, then its exception passes on.
    template <class F>
    auto operation(F&& body) -> std::invoke_result_t<F&> {
        ++_operationDepth;
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            guarded(body);
            endOperation();
        } else {
            auto result = guarded(body);
            endOperation();
            return result;
        }
    }
    // Runs `send` (an event to the screens) once the record is saved: at once outside an
    // operation, else when its outermost operation has saved. Listeners therefore always see the
    // stored record, and never run inside the operation that changes it.
    void announce(std::function<void()> send) {
        if (_operationDepth > 0) _announcements.push_back(std::move(send));
        else send();
    }
    void ClearData() { LocalDataStore::remove(saveKey()); }
    bool isLoaded() const { return _data != nullptr; }
    bool savePending() const { return _savePending; }

protected:
    std::unique_ptr<T> _data;
    bool _saveBlocked = false;
    int _operationDepth = 0;
    bool _savePending = false;

private:
    template <class F>
    auto guarded(F& body) -> std::invoke_result_t<F&> {
        try {
            return body();
        } catch (...) {
            endOperation();
            throw;
        }
    }
    void endOperation() {
        if (--_operationDepth != 0) return;
        if (_savePending) {
            _savePending = false;
            SaveData();
        }
        auto due = std::move(_announcements);
        _announcements.clear();
        for (auto& a : due) a();
    }

    // True when the original is safe and the repaired record may be saved over it.
    bool keptRepaired(const std::vector<std::string>& fixes, const std::optional<std::string>& backup) {
        std::string all;
        for (const auto& f : fixes) all += (all.empty() ? "" : "; ") + f;
        LocalDataStore::noticeRepaired();
        if (!backup) {
            _saveBlocked = true;
            eng::Log::error("Save record " + saveKey() + " repaired in memory (" + all +
                            "); the original could not be backed up, so this run will not overwrite it");
            return false;
        }
        eng::Log::error("Save record " + saveKey() + " repaired (" + all + "); kept the original as " + *backup);
        return true;
    }

    // A damaged stored record starts a new one only once its copy is safe under `backup`.
    // True when the damaged record was copied aside (and may be written over).
    bool keepAside(const std::string& error, const std::optional<std::string>& backup) {
        LocalDataStore::noticeRepaired();
        if (backup) {
            eng::Log::error("Save record " + saveKey() + " is damaged (" + error + "); kept it as " + *backup +
                            " and started a new record");
            return true;
        } else {
            // Without a backup, writing would lose the only copy: keep it and do not save.
            _saveBlocked = true;
            eng::Log::error("Save record " + saveKey() + " is damaged (" + error +
                            ") and could not be backed up; this run will not overwrite it");
            return false;
        }
    }

    std::vector<std::function<void()>> _announcements;  // waiting for the operation's save
    std::string _saveText;  // the last text saved; kept so that each save reuses its room
};

}  // namespace fw
