#pragma once
// The config store: loads the three enciphered data files and answers every query on them.
// A data file that is missing, does not decipher or does not parse stops loading: the state
// becomes Failed, loadError() names the file and the reason, and the failure handler runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/AllSceneSingletonVisible.h"
#include "game/excel/GameData.h"
#include "game/excel/MapTaskGameData.h"
#include "game/excel/TextStringData.h"

struct RoleData;
namespace fw {
class LifeCallbackEX;
}

class DataMgr : public fw::AllSceneSingletonVisible<DataMgr> {
public:
    enum class LoadState { NotLoaded, Loading, Loaded, Failed };
    using FailHandler = std::function<void(const std::string& file, const std::string& reason)>;

    std::unique_ptr<GameData> data;
    // Counts the times `data` was replaced (a change of language loads it anew): a view that keeps
    // pointers into the records looks them up again when the count moved.
    std::uint64_t dataGeneration() const { return _dataGeneration; }

    void LoadJsons(std::function<void()> action);
    void LoadLanguageCfg(std::function<void()> action);

    LoadState loadState() const { return _state; }
    bool isLoaded() const { return _state == LoadState::Loaded; }
    bool hasFailed() const { return _state == LoadState::Failed; }
    // "<address>: <reason>" of the failure, empty otherwise.
    const std::string& loadError() const { return _error; }
    void setFailHandler(FailHandler handler) { _onFail = std::move(handler); }

    // Parses one data file's text (outer object, cipher, record). False with a reason on failure.
    // A member that kept its default is warned of with `file` and the member's field named.
    template <class T>
    static bool parseDataFile(const std::string& fileText, T& out, std::string& reason, const std::string& key,
                              const std::string& file = "");
    // Installs records directly (tests and tools); marks the store loaded.
    void setRecords(GameData main, TextStringData texts, MapTaskGameData house);

    // Queries.
    RoleCfgData* getRoleConfig(int role_id);
    TalkContent* getRoleTalkById(int role_id, int talk_id);
    TalkList* getRoleTalkByIndex(int role_id, int talk_id, int index);
    FriendTalkList* getRoleFriendTalkByIndex(int role_id, int talk_id, int index);
    TalkList* getRoleTalkLast(int role_id, int talk_id);
    int getRoleCurTalkNextIndex(int role_id, int talk_id, int index, int choose);
    const TextString* GetTextString(int id) const;
    std::vector<MapTaskData>* GetMapTaskData();
    MapTaskGameData* GetMapTaskGameData() { return _mapTaskGameData.get(); }
    MapTaskData* GetTaskData(int id);
    MapTaskData* GetTaskDataByName(const std::string& name);
    std::string GetCharacterTitle(int lv);
    std::vector<RoleData*> GetTalkRoleList();
    bool CheckCanUnlockHouse();
    std::string getResourcePath(const std::string& res_id, const std::string& res_name = "New_icon") const {
        return "Profile/r/" + res_id;
    }

private:
    std::uint64_t _dataGeneration = 0;
    struct Step;
    void runSteps(const std::vector<Step>& steps, std::function<void()> action);
    void fail(const std::string& address, const std::string& reason);

    void setTexts(TextStringData texts);
    std::unique_ptr<TextStringData> _textStringData;
    std::unordered_map<int, std::size_t> _textRow;  // a text's id to its row: ids may leave gaps
    std::unique_ptr<MapTaskGameData> _mapTaskGameData;
    LoadState _state = LoadState::NotLoaded;
    std::string _error;
    FailHandler _onFail;
    std::shared_ptr<fw::LifeCallbackEX> _runner;
};
