// Load-time repair of the player record. A stored record may come from a damaged or hand-edited
// file; the screens and rules rely on these invariants, so they hold before anything reads it:
// gold and coins at least 0, at most one map equipped, only roles and talks the content knows,
// and each role's current talk started with at least one line. Valid progress is kept as it is.
#include <algorithm>
#include <set>

#include "framework/time/TimeUtils.h"
#include "game/config/RoleState.h"
#include "game/datas/UserData.h"
#include "game/mgr/DataMgr.h"

namespace {

std::string num(long long v) { return std::to_string(v); }

TalkRecordData openingLine() {
    TalkRecordData r;
    r.Index = 0;
    r.Choose = -1;
    r.RoleTime = fw::TimeUtils::SecondToHourStr2();
    r.PlayerTime = "0";
    return r;
}

}  // namespace

void UserData::Repair(UserRunData& d, std::vector<std::string>& fixes) {
    if (d.gold < 0) {
        fixes.push_back("gold " + num(d.gold) + " set to 0");
        d.gold = 0;
    }
    if (d.coinNum < 0) {
        fixes.push_back("coinNum " + num(d.coinNum) + " set to 0");
        d.coinNum = 0;
    }

    // The map in use is the first owned and equipped one (GetUsingMapData); the rest are taken off.
    std::string inUse;
    for (const auto& [k, m] : d.mapData)
        if (m.isEquip && m.isGet) {
            inUse = k;
            break;
        }
    for (auto& [k, m] : d.mapData)
        if (m.isEquip && k != inUse) {
            m.isEquip = false;
            fixes.push_back("map " + k + " taken off");
        }

    // Without the content (a test without data files) only ids below 1 are known to be wrong.
    DataMgr* dm = DataMgr::Instance();
    const bool content = dm && dm->isLoaded();
    auto roleKnown = [&](int id) { return id > 0 && (!content || dm->getRoleConfig(id)); };
    auto talkKnown = [&](int role, int talk) { return talk > 0 && (!content || dm->getRoleTalkById(role, talk)); };

    std::set<int> seen;
    std::erase_if(d.RoleList, [&](const RoleData& r) {
        if (!roleKnown(r.RoleId)) {
            fixes.push_back("role " + num(r.RoleId) + " does not exist, removed");
            return true;
        }
        if (!seen.insert(r.RoleId).second) {
            fixes.push_back("role " + num(r.RoleId) + " listed twice, second removed");
            return true;
        }
        return false;
    });
    std::erase_if(d.FriendArray, [&](int id) {
        if (roleKnown(id)) return false;
        fixes.push_back("friend " + num(id) + " does not exist, removed");
        return true;
    });

    for (RoleData& r : d.RoleList) {
        const std::string who = "role " + num(r.RoleId);
        std::erase_if(r.TalkList, [&](const TalkListData& t) {
            if (talkKnown(r.RoleId, t.TalkId)) return false;
            fixes.push_back(who + " talk " + num(t.TalkId) + " does not exist, removed");
            return true;
        });
        auto current = [&] {
            return std::find_if(r.TalkList.begin(), r.TalkList.end(), [&](const auto& t) { return t.TalkId == r.CurTalkId; });
        };
        if (current() == r.TalkList.end()) {
            // The latest talk started is the one in progress; a role with none starts its first.
            const int was = r.CurTalkId;
            if (!r.TalkList.empty()) {
                r.CurTalkId = r.TalkList.back().TalkId;
            } else {
                const int first = talkKnown(r.RoleId, 1) ? 1 : r.CurTalkId;
                int pick = first;
                if (content && !talkKnown(r.RoleId, pick)) {
                    const RoleCfgData* cfg = dm->getRoleConfig(r.RoleId);
                    pick = cfg && !cfg->role_talk_list.empty() ? cfg->role_talk_list.front().talk_id : 1;
                }
                if (pick <= 0) pick = 1;
                TalkListData t;
                t.TalkId = pick;
                r.TalkList.push_back(std::move(t));
                r.CurTalkId = pick;
            }
            fixes.push_back(who + " current talk " + num(was) + " set to " + num(r.CurTalkId));
        }
        auto it = current();
        if (it->TalkRecord.empty()) {
            it->TalkRecord.push_back(openingLine());
            r.State = RoleState::Wait_to_replay;
            r.NextTime = 0;
            fixes.push_back(who + " talk " + num(it->TalkId) + " had no line, started again");
        }
    }
}
