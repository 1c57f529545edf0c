// The chat rules on the player record: replies and their costs, the delivery of role lines by
// the one-second tick, retries, help, and what winning or losing a talk changes.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "framework/mgr/ObserverMgr.h"
#include "framework/mgr/SFXMgr.h"
#include "framework/mgr/ViewMgr.h"
#include "framework/utils/FBUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/config/Config.h"
#include "game/config/EventName.h"
#include "game/config/RoleState.h"
#include "game/config/SFXID.h"
#include "game/config/VID.h"
#include "game/datas/ChatRules.h"
#include "game/datas/UserData.h"
#include "game/mgr/DataMgr.h"

namespace {

void dispatch(const char* name, fw::Args args) {
    if (auto* bus = fw::ObserverMgr::Instance()) bus->DispatchEvent(name, std::move(args));
}

void playEffect(SFXID id) {
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(id);
}

TalkRecordData newRecord(int index, const std::string& roleTime) {
    TalkRecordData r;
    r.Index = index;
    r.Choose = -1;
    r.RoleTime = roleTime;
    r.PlayerTime = "0";
    r.IsHelp = 0;
    r.isPlay = false;
    return r;
}

}  // namespace

void UserData::SetTalkNextTime(int role_id, std::int64_t second) {
    if (RoleData* r = GetCharaById(role_id)) r->NextTime = fw::TimeUtils::GetTimeBySecond() + second;
    SaveData();
}

void UserData::ChatReplyRecord(int role_id, int talk_id, int index, int choose) {
    const std::int64_t now = fw::TimeUtils::GetTimeBySecond();
    RoleData* role = GetCharaById(role_id);
    if (!role || talk_id != role->CurTalkId) return;
    DataMgr* cfg = DataMgr::Instance();
    TalkContent* talkCfg = cfg ? cfg->getRoleTalkById(role_id, talk_id) : nullptr;
    TalkListData* talk = GetTalkById(role_id, talk_id);
    // Everything is checked before the gold is taken: a reply that cannot be recorded (a stale
    // line, a line already answered, a reply the line does not offer) costs nothing and
    // changes nothing.
    if (!talkCfg || !talk || talk->TalkRecord.empty()) return;
    const TalkRecordData& lastSeen = talk->TalkRecord.back();
    if (lastSeen.Index != index || lastSeen.Choose != -1) return;
    const ChooseList* reply = chat::replyOf(*talkCfg, index, choose);
    if (!reply) return;

    // The whole reply is stored once, when it is complete.
    SaveBatch batch(*this);
    if (!ConsumeGold(1)) {
        if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::NotEnoughCash, VID::ChatView);
        return;
    }
    // ConsumeGold's listeners may have touched the record: look everything up again.
    role = GetCharaById(role_id);
    talk = GetTalkById(role_id, talk_id);
    if (!role || !talk || talk->TalkRecord.empty()) return;
    TalkRecordData& last = talk->TalkRecord.back();
    const std::string replyTime = fw::TimeUtils::SecondToHourStr2();
    last.PlayerTime = replyTime;
    last.Choose = choose;

    if (index + 1 == talkCfg->end_index) {
        // The final question: the talk is won or lost now.
        talk->Lover = std::max(0, talk->Lover + reply->score);
        const int lover = talk->Lover;
        const int curTalk = role->CurTalkId;
        dispatch(EventName::OnUpdateChatProgress, {role_id, curTalk, lover});
        fw::FBUtils::LotEvent(std::to_string(role_id) + "_score_" + std::to_string(lover), false);
        // The steps below add talks and roles, which may move the player's records in memory;
        // the configuration stays where it is.
        const TalkContent& won = *talkCfg;
        if (lover < won.pass_score) {
            if (RoleData* r = GetCharaById(role_id)) r->State = RoleState::STATE_DEFEAT;
            dispatch(EventName::ROLE_SKULL, {role_id, talk_id});
        } else {
            if (RoleData* r = GetCharaById(role_id)) r->State = RoleState::STATE_END;
            if (TalkListData* t = GetTalkById(role_id, talk_id)) {
                if (t->MaxLover == 0) {
                    AddFriendRole(role_id);
                    t->MaxLover = t->Lover;
                } else {
                    t->MaxLover = std::max(t->MaxLover, t->Lover);
                }
            }
            if (won.goto_role >= 1 && won.goto_talkid >= 1) {
                if (GetCharaById(won.goto_role)) {
                    CreateTalkById(won.goto_role, won.goto_talkid);
                    playEffect(SFXID::newmessage);
                } else {
                    // The next talk belongs to a role the player has not met: nothing to start.
                    eng::Log::warning("ChatReplyRecord: the next talk " + std::to_string(won.goto_talkid) + " of role " +
                                      std::to_string(won.goto_role) + " has no role yet; not started");
                }
            } else {
                CreateRoleById(won.create_role == 0 ? role_id + 1 : won.create_role, 1);
            }
            if (!won.friend_talk_list.empty()) AddFriendTalk(role_id, talk_id);
            dispatch(EventName::ROLE_UPLEVELTIPS, {});
            if (won.uplevel >= 1 && !won.uplevelTips.empty()) {
                SetLevel(won.uplevel);
                dispatch(EventName::ROLE_UPLEVEL, {won.uplevelTips});
                AddToRememberData(won.uplevel);
                fw::FBUtils::LotEvent("roleLevel" + std::to_string(won.uplevel), false);
            } else {
                playEffect(SFXID::susscess);
            }
        }
    } else {
        role->State = RoleState::reply;
        talk->Lover = std::max(0, talk->Lover + reply->score);
        dispatch(EventName::OnUpdateChatProgress, {role_id, role->CurTalkId, talk->Lover});
        if (RoleData* r = GetCharaById(role_id)) r->NextTime = now + chat::kReplyWait;
        // The second gold is taken only when the player still has it.
        ConsumeGold(1);
        if (RoleData* r = GetCharaById(role_id); r && Config::isFastReplyRole(role_id)) r->NextTime = now + chat::kFastReplyWait;
    }
    dispatch(EventName::PLAYER_TALK_REPLY, {role_id, talk_id, index, choose, replyTime});
    SaveData();
}

void UserData::updateTalkRecord() {
    const std::int64_t now = fw::TimeUtils::GetTimeBySecond();
    DataMgr* cfg = DataMgr::Instance();
    // By index: a listener of ROLE_TALK_REPLY may add roles, which moves the list.
    for (std::size_t i = 0; i < GetData().RoleList.size(); ++i) {
        RoleData* role = &GetData().RoleList[i];
        if (role->State != RoleState::reply || role->NextTime > now) continue;
        role->UpdateTime = now;
        role->State = RoleState::Wait_to_replay;
        const std::string arrival = fw::TimeUtils::SecondToHourStr2();
        const int roleId = role->RoleId;
        const int talkId = role->CurTalkId;
        TalkListData* talk = GetTalkById(roleId, talkId);
        TalkContent* talkCfg = cfg ? cfg->getRoleTalkById(roleId, talkId) : nullptr;
        const int next = chat::nextLineIndex(talkCfg, talk);
        if (next < 0 || !talk) {
            // No line to deliver (a configuration that ends here): the role waits as it is,
            // and the other roles come on the next tick.
            eng::Log::warning("updateTalkRecord: role " + std::to_string(roleId) + " talk " + std::to_string(talkId) +
                              " has no next line");
            SaveData();
            return;
        }
        talk->TalkRecord.push_back(newRecord(next, arrival));
        dispatch(EventName::ROLE_TALK_REPLY, {roleId, talkId, next, arrival});
        SaveData();
    }
}

void UserData::ResetTalkRecord(int role_id, int talk_id) {
    if (role_id == 0 || talk_id == 0) return;
    RoleData* role = GetCharaById(role_id);
    if (!role) return;
    TalkListData* talk = nullptr;
    for (auto& t : role->TalkList)
        if (t.TalkId == talk_id) {
            talk = &t;
            break;
        }
    // A talk the role never started cannot be retried; the role stays as it is.
    if (!talk) return;
    role->NextTime = 0;
    role->CurTalkId = talk_id;
    role->State = RoleState::STATE_WAIT;
    talk->Lover = 0;
    talk->TalkRecord.clear();
    talk->TalkRecord.push_back(newRecord(0, fw::TimeUtils::SecondToHourStr2()));
    SaveData();
    dispatch(EventName::ROLE_SKULL, {role_id, talk_id});
}

void UserData::SetTalkRecordHelp(int role_id, int talk_id, int is_help) {
    if (TalkRecordData* r = GetRoleLastTalk(role_id, talk_id)) {
        if (r->IsHelp == 1)
            r->IsHelp2 = 1;
        else
            r->IsHelp = is_help;
    }
    SaveData();
}

void UserData::AddFriendTalk(int RoleId, int talk_id) {
    auto& list = GetData().friendData.FriendList;
    for (const auto& f : list)
        if (f.RoleId == RoleId && f.Talk_id == talk_id) return;
    SetTrendsCircle(true);
    FriendTalk post;
    post.RoleId = RoleId;
    post.Talk_id = talk_id;
    ::TalkRecord rec;
    rec.RoleTime = fw::TimeUtils::GetTimeBySecond();
    rec.PlayerTime = 0;
    rec.Index = 0;
    rec.Choose = chat::kPostNotAnswered;
    rec.give_me = false;
    post.TalkRecord = rec;
    GetData().friendData.FriendList.push_back(std::move(post));
    SaveData();
}

bool UserData::SetTrendsCircle(bool val) {
    GetData().TrendsCircle = val;
    SaveData();
    return GetData().TrendsCircle;
}
