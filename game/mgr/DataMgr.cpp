/*
 * Loads the enciphered data files into records and answers lookups on them. LoadJsons and
 * LoadLanguageCfg describe their files as steps; runSteps fetches each text and hands it to its
 * step, which parses it with parseDataFile before anything is installed. Failures go through fail,
 * which sets the state that later callbacks test. The record lookups return pointers into the
 * installed records, or null when nothing matches, so replacing a record object leaves earlier
 * pointers dangling.
 */
#include "game/mgr/DataMgr.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "framework/assets/CustomBundle.h"
#include "framework/assets/ResLoader.h"
#include "framework/records/DataFileCipher.h"
#include "framework/text/LanguageUtils.h"
#include "framework/jobs/LifeCallbackEX.h"
#include "game/definitions/TitleDefinition.h"
#include "game/excel/IJsonData.h"
#include "game/mgr/TextStrUtils.h"
#include "game/mgr/UserSaveUtil.h"

// Works in two layers: the outer object yields the encrypted text, and the deciphered text is then
// read as T. The result is built in a local and moved into out only at the end, so a failed parse
// leaves out as it was.
template <class T>
bool DataMgr::parseDataFile(const std::string& fileText, T& out, std::string& reason, const std::string& key, const std::string& file) {
    IJsonData outer;
    rec::Notes notes;
    if (!rec::readText(fileText, outer, notes, &reason)) {
        reason = "the file is " + reason;
        return false;
    }
    if (outer.encrypted.empty()) {
        reason = "the file has no \"encrypted\" text";
        return false;
    }
    std::string plain;
    if (!fw::DataFileCipher::tryDecrypt(outer.encrypted, key, plain, reason)) return false;
    T rec{};
    if (!rec::readText(plain, rec, notes, &reason)) {
        reason = "the deciphered content is " + reason;
        return false;
    }
    // Each note reads "$.Table[3].member: what was wrong"; the warning names the file and the field.
    for (const auto& n : notes) {
        // For "$.Table[3].member: x" colon is 17, the field becomes "Table[3].member" and what is
        // "x". A note without ": " becomes the field whole and leaves what empty.
        const std::size_t colon = n.find(": ");
        std::string field = n.substr(0, colon);
        if (field.rfind("$.", 0) == 0) field.erase(0, 2);
        const std::string what = colon == std::string::npos ? std::string() : n.substr(colon + 2);
        eng::Log::warning("Data file " + (file.empty() ? std::string("(unnamed)") : file) + ", field " + field + ": " + what);
    }
    out = std::move(rec);
    return true;
}

// The template's body lives in this source file, so other sources can link only against the
// instantiations listed here; a further record type needs its own line.
template bool DataMgr::parseDataFile<GameData>(const std::string&, GameData&, std::string&, const std::string&, const std::string&);
template bool DataMgr::parseDataFile<TextStringData>(const std::string&, TextStringData&, std::string&, const std::string&, const std::string&);
template bool DataMgr::parseDataFile<MapTaskGameData>(const std::string&, MapTaskGameData&, std::string&, const std::string&, const std::string&);

// One file to load: its group and path, and what to do with its text (false + reason on failure).
struct DataMgr::Step {
    std::string group;
    std::string path;
    std::function<bool(const std::string& text, std::string& reason)> apply;
};

// The state and the error text are set before the handler runs, so a handler that asks hasFailed()
// or loadError() sees this failure.
void DataMgr::fail(const std::string& address, const std::string& reason) {
    _state = LoadState::Failed;
    _error = address + ": " + reason;
    eng::Log::error("Data file " + _error);
    if (_onFail) _onFail(address, reason);
}

void DataMgr::runSteps(const std::vector<Step>& steps, std::function<void()> action) {
    // A new run replaces an unfinished one; the old run's completions then do nothing.
    _runner = std::make_shared<fw::LifeCallbackEX>("load");
    auto& runner = _runner;
    for (const auto& step : steps) {
        // The step is captured by value because the caller's list is a temporary that may be gone
        // when the text arrives.
        runner->addAction([this, step](const fw::LifeCallbackEX::Done& done) {
            const std::string address = fw::ResLoader::address(step.group, step.path);
            // The asset store logs "Failed to load asset at path: ..." before telling us.
            fw::ResLoader::store().loadText(address, [this, step, address, done](const std::string& text) {
                // Once one file has failed, a text that still arrives is dropped: it installs
                // nothing and reports no second failure.
                if (_state == LoadState::Failed) return;
                std::string reason;
                if (!step.apply(text, reason)) {
                    fail(address, reason);
                    return;
                }
                done();
            }, [this, address](const std::string&) {
                if (_state != LoadState::Failed) fail(address, "the file is missing or cannot be read");
            });
        });
    }
    runner->addCallback([this, action]() {
        _state = LoadState::Loaded;
        if (action) action();
    });
    runner->asynRun(true);
}

// Each step installs its own record as soon as it has parsed, so a failure can leave some records
// in place. The load state, not the presence of data, tells whether the load was complete.
void DataMgr::LoadJsons(std::function<void()> action) {
    _state = LoadState::Loading;
    _error.clear();
    const std::string group = fw::LanguageUtils::GetLanguageConfig();
    const std::string& key = fw::DataFileCipher::buildKey();
    const std::string mainFile = fw::ResLoader::address(group, "/Main.json");
    const std::string textFile = fw::ResLoader::address(fw::CustomBundle::Jsons, "/TextString.json");
    const std::string houseFile = fw::ResLoader::address(group, "/House.json");
    runSteps({
        {group, "/Main.json", [this, key, mainFile](const std::string& t, std::string& r) {
             GameData g;
             if (!parseDataFile(t, g, r, key, mainFile)) return false;
             data = std::make_unique<GameData>(std::move(g));
             ++_dataGeneration;
             return true;
         }},
        {fw::CustomBundle::Jsons, "/TextString.json", [this, key, textFile](const std::string& t, std::string& r) {
             TextStringData s;
             if (!parseDataFile(t, s, r, key, textFile)) return false;
             setTexts(std::move(s));
             return true;
         }},
        {group, "/House.json", [this, key, houseFile](const std::string& t, std::string& r) {
             MapTaskGameData h;
             if (!parseDataFile(t, h, r, key, houseFile)) return false;
             _mapTaskGameData = std::make_unique<MapTaskGameData>(std::move(h));
             return true;
         }},
    }, std::move(action));
}

void DataMgr::LoadLanguageCfg(std::function<void()> action) {
    const std::string group = fw::LanguageUtils::GetLanguageConfig();
    const std::string& key = fw::DataFileCipher::buildKey();
    // The old records stay in use until both new ones are in place.
    auto main = std::make_shared<GameData>();
    const std::string mainFile = fw::ResLoader::address(group, "/Main.json");
    const std::string houseFile = fw::ResLoader::address(group, "/House.json");
    runSteps({
        {group, "/Main.json", [main, key, mainFile](const std::string& t, std::string& r) { return parseDataFile(t, *main, r, key, mainFile); }},
        {group, "/House.json", [this, main, key, houseFile](const std::string& t, std::string& r) {
             MapTaskGameData h;
             if (!parseDataFile(t, h, r, key, houseFile)) return false;
             // This step installs both files, so it relies on main having been filled by the step
             // listed before it. A House.json that does not parse has already returned above,
             // leaving the old pair and the generation untouched.
             data = std::make_unique<GameData>(std::move(*main));
             ++_dataGeneration;
             _mapTaskGameData = std::make_unique<MapTaskGameData>(std::move(h));
             return true;
         }},
    }, std::move(action));
}

void DataMgr::setRecords(GameData main, TextStringData texts, MapTaskGameData house) {
    data = std::make_unique<GameData>(std::move(main));
    ++_dataGeneration;
    setTexts(std::move(texts));
    _mapTaskGameData = std::make_unique<MapTaskGameData>(std::move(house));
    _state = LoadState::Loaded;
    _error.clear();
}

RoleCfgData* DataMgr::getRoleConfig(int role_id) {
    if (!data) return nullptr;
    // Ids are compared as text, so 7 finds "7" but not "07"; of duplicates the first character
    // wins.
    const std::string id = std::to_string(role_id);
    for (auto& r : data->RoleCfgData)
        if (r.id == id) return &r;
    return nullptr;
}

TalkContent* DataMgr::getRoleTalkById(int role_id, int talk_id) {
    RoleCfgData* r = getRoleConfig(role_id);
    if (!r) return nullptr;
    for (auto& t : r->role_talk_list)
        if (t.talk_id == talk_id) return &t;
    return nullptr;
}

TalkList* DataMgr::getRoleTalkByIndex(int role_id, int talk_id, int index) {
    TalkContent* t = getRoleTalkById(role_id, talk_id);
    if (!t || index < 0 || index >= static_cast<int>(t->talk_list.size())) return nullptr;
    return &t->talk_list[static_cast<std::size_t>(index)];
}

// Reads the posts attached to the talk, not the character's own friend_talk_list.
FriendTalkList* DataMgr::getRoleFriendTalkByIndex(int role_id, int talk_id, int index) {
    TalkContent* t = getRoleTalkById(role_id, talk_id);
    if (!t || index < 0 || index >= static_cast<int>(t->friend_talk_list.size())) return nullptr;
    return &t->friend_talk_list[static_cast<std::size_t>(index)];
}

TalkList* DataMgr::getRoleTalkLast(int role_id, int talk_id) {
    TalkContent* t = getRoleTalkById(role_id, talk_id);
    if (!t || t->talk_list.empty()) return nullptr;
    return &t->talk_list.back();
}

// Returns a 0-based line index, or -1 when the talk, line or reply does not exist. With choose at
// -1 the result is index + 1 without a range check, so after the last line it equals the number of
// lines, for which getRoleTalkByIndex gives null.
int DataMgr::getRoleCurTalkNextIndex(int role_id, int talk_id, int index, int choose) {
    TalkContent* t = getRoleTalkById(role_id, talk_id);
    if (!t) return -1;
    if (choose == -1) return index + 1;
    TalkList* line = getRoleTalkByIndex(role_id, talk_id, index);
    if (!line || choose < 0 || choose >= static_cast<int>(line->choose_list.size())) return -1;
    int g = line->choose_list[static_cast<std::size_t>(choose)].go_to;
    if (g == 0) g = index + 1;
    // A go_to outside the talk means there is no next line.
    if (g < 0 || g >= static_cast<int>(t->talk_list.size())) return -1;
    return g;
}

void DataMgr::setTexts(TextStringData texts) {
    _textStringData = std::make_unique<TextStringData>(std::move(texts));
    // The old row numbers belong to the replaced table and must go first, since emplace would
    // otherwise keep them.
    _textRow.clear();
    for (std::size_t i = 0; i < _textStringData->TextString.size(); ++i)
        _textRow.emplace(_textStringData->TextString[i].id, i);  // the first row of an id wins
    TextStrUtils::tableLoaded();
}

const TextString* DataMgr::GetTextString(int id) const {
    if (!_textStringData) return nullptr;
    const auto row = _textRow.find(id);
    return row == _textRow.end() ? nullptr : &_textStringData->TextString[row->second];
}

std::vector<MapTaskData>* DataMgr::GetMapTaskData() {
    return _mapTaskGameData ? &_mapTaskGameData->MapTaskData : nullptr;
}

MapTaskData* DataMgr::GetTaskData(int id) {
    if (!_mapTaskGameData) return nullptr;
    for (auto& t : _mapTaskGameData->MapTaskData)
        if (t.id == id) return &t;
    return nullptr;
}

// Only the first image name counts, beside nodename and targetName, and the earliest task in the
// list wins. An empty name matches a task that leaves nodename or targetName empty.
MapTaskData* DataMgr::GetTaskDataByName(const std::string& name) {
    if (!_mapTaskGameData) return nullptr;
    for (auto& t : _mapTaskGameData->MapTaskData)
        if ((!t.imgName.empty() && t.imgName[0] == name) || t.nodename == name || t.targetName == name) return &t;
    return nullptr;
}

std::string DataMgr::GetCharacterTitle(int lv) {
    const auto& titles = TitleDefinition::Instance()->TitleObjects;
    // Ranks count from 1 and rows from 0: with 9 titles, lv 1 reads row 0 and lv 9 reads row 8,
    // while 0 and 10 give the empty text.
    if (lv < 1 || lv > static_cast<int>(titles.size())) return "";
    return TextStrUtils::GetString(titles[static_cast<std::size_t>(lv - 1)].nameID);
}

std::vector<RoleData*> DataMgr::GetTalkRoleList() {
    std::vector<RoleData*> out;
    UserSaveUtil* save = UserSaveUtil::Instance();
    if (!save || !save->GetUserData()) return out;
    for (auto& r : save->GetUserData()->GetRoleList()) out.push_back(&r);
    return out;
}

// True once the save holds the character with id 3; no save or no user data counts as false.
bool DataMgr::CheckCanUnlockHouse() {
    UserSaveUtil* save = UserSaveUtil::Instance();
    return save && save->GetUserData() && save->GetUserData()->GetCharaById(3) != nullptr;
}
