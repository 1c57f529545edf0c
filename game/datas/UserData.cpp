/*
 * Applies changes to the player's record, covering gold, coins, maps, rewards, characters and
 * their talks, and announces purse changes and new roles by events. The usual order is to change
 * the record, save it and then send the event, so listeners find the new state. Steps that belong
 * together run inside operation. Talks hang on roles: CreateRoleById puts the role in the list and
 * CreateTalkById then finds it there and adds the opening line. Returned pointers lead into the
 * record's vectors and may dangle once RoleList, TalkList or TalkRecord grows.
 */
#include "game/datas/UserData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/events/ObserverMgr.h"
#include "framework/time/TimeUtils.h"
#include "game/config/Config.h"
#include "game/config/Events.h"
#include "game/config/RoleState.h"
#include "game/datas/SaturatingSum.h"

namespace {

TalkRecordData firstRecord() {
    TalkRecordData r;
    r.Index = 0;
    r.Choose = -1;
    r.RoleTime = fw::TimeUtils::SecondToHourStr2();
    r.PlayerTime = "0";
    r.IsHelp = 0;
    return r;
}

}  // namespace

UserRunData UserData::CreateData() {
    UserRunData d;
    eng::LocalDateTime now = fw::TimeUtils::localNow();
    // CalculateLoginDays counts from this moment.
    d.loginDate = {now.year, now.month, now.day, now.hour, now.minute, now.second};
    return d;
}

void UserData::InitData(bool isNew) {
    // The first role's creation also sets rank 1 and grants map 1, so a new record needs no other
    // setup here.
    if (isNew) CreateRoleById(Config::FirstRole[0], 1);
    else CatchUpStory();
}

void UserData::AddGold(int totalAwardNum) {
    // The sum stops at the largest int, so a full purse stays full; the event still carries the
    // whole award, not the part that fitted.
    GetData().gold = sums::add(GetData().gold, totalAwardNum);
    SaveData();
    send(events::UserGoldChanged{true, totalAwardNum, false});
}

bool UserData::SubGold(int subGold) {
    auto& d = GetData();
    // Checking before subtracting keeps the purse from going below 0 for a price that is not
    // negative. With 4 gold and a price of 5 the record stays as it is, and only the shortage
    // event goes out.
    if (d.gold >= subGold) {
        d.gold -= subGold;
        SaveData();
        send(events::UserGoldChanged{false, subGold, false});
        return true;
    }
    send(events::UserGoldShortage{subGold, false});
    return false;
}

// Unlike SubGold, a shortage sends no event here, so the caller must act on the false result.
// Success also sends the remaining gold in UpdateDiamond.
bool UserData::ConsumeGold(int num) {
    auto& d = GetData();
    if (d.gold < num) return false;
    d.gold = std::max(0, d.gold - num);
    SaveData();
    send(events::UpdateDiamond{d.gold});
    send(events::UserGoldChanged{false, num, false});
    return true;
}

void UserData::AddCoin(int totalAwardNum) {
    GetData().coinNum = sums::add(GetData().coinNum, totalAwardNum);
    SaveData();
    // Coins and gold share these event types; the last field is true for coins.
    send(events::UserGoldChanged{true, totalAwardNum, true});
}

bool UserData::SubCoin(int subGold) {
    auto& d = GetData();
    if (d.coinNum >= subGold) {
        d.coinNum -= subGold;
        SaveData();
        send(events::UserGoldChanged{false, subGold, true});
        return true;
    }
    send(events::UserGoldShortage{subGold, true});
    return false;
}

void UserData::SetLevel(int level) {
    GetData().playerLevel = level;
    // A rank brings the map of the same number, granted and equipped at once, and this call also
    // saves the new level.
    SetMapData(level, true, true);
}

void UserData::AddToRememberData(int level) {
    auto& list = GetData().recollList;
    for (const auto& r : list)
        if (r.Level == level) return;
    list.push_back(RecollList{level, fw::TimeUtils::nowTime()});
    SaveData();
}

int UserData::CalculateLoginDays() {
    const auto& t = GetData().loginDate;
    eng::LocalDateTime first{t.year, t.month, t.day, t.hour, t.minute, t.second, 0};
    try {
        return fw::TimeUtils::CalculateLoginDays(first, fw::TimeUtils::localNow());
    } catch (const std::invalid_argument&) {
        // The device clock was set back before the first launch: count it as the first day.
        return 1;
    }
}

bool UserData::GetSignData(int key) {
    auto& m = GetData().signData;
    // Looked up with find because operator[] would add a false entry for each day merely asked
    // about, and SetSignData would then take that day as already present.
    auto it = m.find(std::to_string(key));
    return it != m.end() && it->second;
}

void UserData::SetSignData(int key) {
    auto& m = GetData().signData;
    std::string k = std::to_string(key);
    if (m.find(k) == m.end()) m[k] = true;
    SaveData();
}

bool UserData::GetVideoRewardMap(int index) {
    auto& v = GetData().videoRewardMap;
    // The range is tested before the element is read; an index outside counts as not claimed.
    return index >= 0 && index < static_cast<int>(v.size()) && v[static_cast<std::size_t>(index)];
}

// The result says whether the index exists, not whether the reward was new, so a second call also
// returns true. Saving is left to the caller.
bool UserData::SetVideoRewardMap(int index) {
    auto& v = GetData().videoRewardMap;
    if (index < 0 || index >= static_cast<int>(v.size())) return false;
    v[static_cast<std::size_t>(index)] = true;
    return true;
}

void UserData::ClaimVideoRewardMap(int index, int map) {
    // The claimed mark and the map go together in one operation, and SetMapData inside it asks for
    // the save.
    operation([&] {
        SetVideoRewardMap(index);
        SetMapData(map, true, true);
    });
}

bool UserData::SetIsPlayStory(bool val) {
    GetData().isPlayStory = val;
    SaveData();
    return GetData().isPlayStory;
}

int UserData::SetShangciAward(int value) {
    GetData().ShangciAward = value;
    SaveData();
    return GetData().ShangciAward;
}

bool UserData::SetRewardDuck(bool val) {
    GetData().rewardDuck = val;
    SaveData();
    return GetData().rewardDuck;
}

bool UserData::SetRewardLion(bool val) {
    GetData().rewardLion = val;
    SaveData();
    return GetData().rewardLion;
}

void UserData::SetIsFollowDouyin(bool IsFollow) {
    GetData().IsFollowDouyin = IsFollow;
    SaveData();
}

void UserData::SetIsGetSideBoard(bool val) {
    GetData().isGetSideBoard = val;
    SaveData();
}

MapData UserData::GetMapData(int id) {
    auto& m = GetData().mapData;
    auto it = m.find(std::to_string(id));
    // The caller gets a copy, so changes must go through SetMapData; an unknown id reads as
    // neither owned nor equipped.
    return it != m.end() ? it->second : MapData{};
}

void UserData::SetMapData(int id, bool isGet, bool isEqup) {
    auto& m = GetData().mapData;
    const std::string key = std::to_string(id);
    auto it = m.find(key);
    if (it != m.end()) {
        it->second.isEquip = isEqup;
        it->second.isGet = isGet;
    } else {
        MapData md;
        md.isEquip = isEqup;
        md.isGet = isGet;
        m[key] = md;
    }
    // Keeps one owned map equipped at a time: with map 1 in use, equipping map 3 clears the mark
    // on 1. GetUsingMapData relies on this, since it returns the first match.
    if (isEqup) {
        for (auto& [k, v] : m)
            if (k != key && v.isEquip && v.isGet) v.isEquip = false;
    }
    SaveData();
}

std::string UserData::GetUsingMapData() {
    for (const auto& [k, v] : GetData().mapData)
        if (v.isEquip && v.isGet) return k;
    // Map 1 is the fallback, the one granted along with the first role.
    return "1";
}

RoleData* UserData::CreateRoleById(int role_id, int talk_id) {
    // Null here means the role was already met, and its progress stays untouched; a second entry
    // would never be found, as GetCharaById stops at the first.
    if (GetCharaById(role_id)) return nullptr;
    // One save for the role, its talk and the first rank.
    return operation([&] {
        const int talk = talk_id == 0 ? 1 : talk_id;
        RoleData r;
        r.RoleId = role_id;
        r.UpdateTime = fw::TimeUtils::GetTimeBySecond();
        r.NextTime = 0;
        r.CurTalkId = talk;
        r.State = RoleState::reply;
        // The role must be in the list before CreateTalkById runs, as that looks it up by id. It
        // also moves the state on to Wait_to_replay before AddRole is sent.
        GetData().RoleList.push_back(std::move(r));
        CreateTalkById(role_id, talk);
        send(events::AddRole{role_id});
        if (role_id == Config::FirstRole[0]) {
            SetLevel(1);
            AddToRememberData(1);
            SetMapData(1, true, true);
        }
        SaveData();
        // Looked up afresh because the local role was moved into the list, and the caller needs
        // the stored one.
        return GetCharaById(role_id);
    });
}

TalkListData* UserData::CreateTalkById(int role_id, int talk_id) {
    RoleData* r = GetCharaById(role_id);
    if (!r) {
        eng::Log::warning("CreateTalkById: role " + std::to_string(role_id) + " does not exist; talk " +
                          std::to_string(talk_id) + " not started");
        return nullptr;
    }
    r->CurTalkId = talk_id;
    r->State = RoleState::Wait_to_replay;
    TalkListData t;
    t.TalkId = talk_id;
    t.Lover = 0;
    t.MaxLover = 0;
    t.TalkRecord.push_back(firstRecord());
    r->TalkList.push_back(std::move(t));
    SaveData();
    // The pointer holds until another talk is added to this role.
    return &r->TalkList.back();
}

RoleData* UserData::GetCharaById(int role_id) {
    for (auto& r : GetData().RoleList)
        if (r.RoleId == role_id) return &r;
    return nullptr;
}

TalkListData* UserData::GetTalkById(int role_id, int talk_id) {
    RoleData* r = GetCharaById(role_id);
    if (!r) return nullptr;
    // Talk id 0 stands for the role's current talk; GetRoleLastTalk passes its id through and so
    // follows the same rule.
    const int id = talk_id == 0 ? r->CurTalkId : talk_id;
    for (auto& t : r->TalkList)
        if (t.TalkId == id) return &t;
    return nullptr;
}

TalkRecordData* UserData::GetRoleLastTalk(int role_id, int talk_id) {
    TalkListData* t = GetTalkById(role_id, talk_id);
    if (!t || t->TalkRecord.empty()) return nullptr;
    return &t->TalkRecord.back();
}

void UserData::SetRoleState(int role_id, int state) {
    // An unknown role is passed over without an error, as in ShowRoleInfo and UnlockRoleSound.
    if (RoleData* r = GetCharaById(role_id)) r->State = state;
    SaveData();
}

int UserData::GetRoleStateNum(int state, int) {
    int n = 0;
    for (const auto& r : GetData().RoleList)
        if (r.State == state) ++n;
    return n;
}

bool UserData::LikeRole(int role_id, int gold) {
    RoleData* r = GetCharaById(role_id);
    // The IsGive mark makes the gold a single payment: a second like returns false before anything
    // is added.
    if (!r || r->IsGive) return false;
    return operation([&] {
        r->IsGive = 1;
        AddGold(gold);
        return true;
    });
}

void UserData::ShowRoleInfo(int role_id) {
    if (RoleData* r = GetCharaById(role_id)) r->IsShowInfo = true;
    SaveData();
}

void UserData::UnlockRoleSound(int role_id) {
    if (RoleData* r = GetCharaById(role_id)) r->IsPlaySound = true;
    SaveData();
}

void UserData::AddFriendRole(int role_id) {
    auto& f = GetData().FriendArray;
    // A role already in the list is not added again, and the ids keep the order in which they
    // came.
    if (std::find(f.begin(), f.end(), role_id) == f.end()) f.push_back(role_id);
}
