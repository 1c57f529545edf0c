#include "app/commands/InvariantCommands.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ScenarioRunner.h"
#include "app/commands/VidNames.h"
#include "engine/core/Node.h"
#include "framework/records/ILocalData.h"
#include "framework/views/IView.h"
#include "framework/views/ViewMgr.h"
#include "framework/records/CacheUtils.h"
#include "game/config/VID.h"
#include "game/datas/ChatRules.h"
#include "game/excel/TalkContent.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/chat/ChatView.h"

namespace app {
namespace {

std::string num(long long v) { return std::to_string(v); }

// The stored text of a record, when there is one, is its in-memory payload as last saved.
template <class Record>
std::string storedMatches(Record* r) {
    if (!r || !r->isLoaded()) return "";
    const std::string key = r->saveKey();
    auto text = fw::CacheUtils::getData(key);
    if (!text && fw::CacheUtils::hasKey(key)) return key + " is not stored as text";
    if (!text) return "";  // a new record that has not changed yet is not written
    if (fw::LocalDataStore::hasUnsaved()) return "";  // a full disk: memory is ahead on purpose
    const std::string memory = rec::writeText(r->GetData());
    if (*text == memory) return "";
    auto stored = nlohmann::json::parse(*text, nullptr, false), held = nlohmann::json::parse(memory, nullptr, false);
    if (stored.is_discarded() || held.is_discarded()) return key + " stored differs from the record in memory";
    // The message list sorts the player's role list itself, newest first, and the next operation
    // saves it so: the order of the roles alone may differ until then.
    for (auto* j : {&stored, &held})
        if (j->contains("RoleList") && (*j)["RoleList"].is_array())
            std::stable_sort((*j)["RoleList"].begin(), (*j)["RoleList"].end(),
                             [](const auto& a, const auto& b) { return a.value("RoleId", 0) < b.value("RoleId", 0); });
    if (stored == held) return "";
    // Name the members that differ, so that a failing run says which change was not saved.
    std::string where;
    int shown = 0;
    for (const auto& op : nlohmann::json::diff(stored, held)) {
        if (shown++ == 4) break;
        const std::string path = op.value("path", std::string());
        const nlohmann::json::json_pointer ptr(path);
        where += (where.empty() ? " at " : ", ") + path + " (stored " + (stored.contains(ptr) ? stored.at(ptr).dump() : "nothing") +
                 ", in memory " + (held.contains(ptr) ? held.at(ptr).dump() : "nothing") + ")";
    }
    return key + " stored differs from the record in memory" + where;
}

// What the record's own load-time repair would change: a played record needs none of it.
template <class Record>
void repairsNeeded(Record* r, std::vector<std::string>& broken) {
    if (!r || !r->isLoaded()) return;
    auto copy = r->GetData();
    std::vector<std::string> fixes;
    r->Repair(copy, fixes);
    for (auto& f : fixes) broken.push_back(r->saveKey() + ": " + f);
}

// Every delivered line of every talk is a line of that talk, and its reply one the line offers.
void talksMatchContent(UserData* user, std::vector<std::string>& broken) {
    DataMgr* dm = DataMgr::Instance();
    if (!dm || !dm->isLoaded()) return;
    for (const RoleData& role : user->GetRoleList()) {
        for (const TalkListData& talk : role.TalkList) {
            const std::string where = "role " + num(role.RoleId) + " talk " + num(talk.TalkId);
            const TalkContent* content = dm->getRoleTalkById(role.RoleId, talk.TalkId);
            if (!content) {
                broken.push_back(where + " is not in the content");
                continue;
            }
            for (const TalkRecordData& r : talk.TalkRecord) {
                const TalkList* line = chat::lineOf(*content, r.Index);
                if (!line) {
                    broken.push_back(where + " holds line " + num(r.Index) + " of " + num(static_cast<long long>(content->talk_list.size())));
                    break;
                }
                if (r.Choose != -1 && !chat::replyOf(*content, r.Index, r.Choose)) {
                    broken.push_back(where + " line " + num(r.Index) + " holds reply " + num(r.Choose) + " it does not offer");
                    break;
                }
            }
        }
    }
}

// Every open view is a live, shown node of a known screen; an open chat shows a talk the player
// record holds, with its content.
void viewsConsistent(UserData* user, std::vector<std::string>& broken) {
    auto* views = fw::ViewMgr::Instance();
    if (!views) return;
    for (auto& [vid, weak] : views->uistatck) {
        fw::IView* v = weak.get();
        const std::string name = vidName(vid);
        if (!vidFromName(name)) broken.push_back("open view " + num(vid) + " has no row in the view table");
        if (!v) continue;  // closed and destroyed: the weak entry only waits to be dropped
        if (!v->node()) {
            broken.push_back("open view " + name + " has no node");
            continue;
        }
        if (!v->node()->parent()) broken.push_back("open view " + name + " is not in the scene");
        auto* chat = vid == static_cast<int>(VID::ChatView) ? dynamic_cast<ChatView*>(v) : nullptr;
        if (!chat || !chat->isOpened()) continue;
        const RoleData* role = chat->roleData();
        const TalkListData* talk = chat->talkData();
        if (!role || !talk) {
            broken.push_back("the chat screen shows role " + num(chat->role_id) + " talk " + num(chat->talk_id) + ", which the record does not hold");
        } else if (!chat->talkConfig()) {
            broken.push_back("the chat screen shows role " + num(chat->role_id) + " talk " + num(chat->talk_id) + " without its content");
        } else if (talk->TalkRecord.empty()) {
            broken.push_back("the chat screen shows role " + num(chat->role_id) + " talk " + num(chat->talk_id) + " with no line");
        }
    }
    (void)user;
}

std::string checkInvariants() {
    UserSaveUtil* save = UserSaveUtil::Instance();
    if (!save || !save->GetUserData()) return "expect-invariants: expected the save records loaded, got none";
    UserData* user = save->GetUserData();
    std::vector<std::string> broken;
    repairsNeeded(user, broken);
    repairsNeeded(save->GetLotteryData(), broken);
    repairsNeeded(save->GetOnlineData(), broken);
    repairsNeeded(save->GetCaseData(), broken);
    for (const std::string& e : {storedMatches(user), storedMatches(save->GetLotteryData()), storedMatches(save->GetOnlineData()),
                                 storedMatches(save->GetCaseData())})
        if (!e.empty()) broken.push_back(e);
    talksMatchContent(user, broken);
    viewsConsistent(user, broken);
    if (broken.empty()) return "";
    std::string all;
    for (const auto& b : broken) all += (all.empty() ? "" : "; ") + b;
    return "expect-invariants: expected the records whole, got " + all;
}

}  // namespace

void addInvariantCommands(ScenarioRunner& runner) {
    runner.addCommand("expect-invariants", [](auto&, auto&) { return checkInvariants(); });
}

}  // namespace app
