// The chat rules on the player record: replies and their costs, the delivery of role lines by
// the one-second tick, retries, help, and what winning or losing a talk changes.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewMgr.h"
#include "framework/analytics/FBUtils.h"
#include "framework/time/TimeUtils.h"
#include "game/config/Config.h"
#include "game/config/Events.h"
#include "game/config/RoleState.h"
#include "game/config/SFXID.h"
#include "game/config/VID.h"
#include "game/datas/ChatRules.h"
#include "game/datas/StoryRules.h"
#include "game/datas/UserData.h"
#include "game/mgr/DataMgr.h"

namespace {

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

// Whether the role is still in her current talk: started and neither won nor lost.
bool inTalk(UserData& u, const RoleData& role) {
    const TalkListData* current = u.GetTalkById(role.RoleId, role.CurTalkId);
    return current && current->MaxLover == 0 && role.State != RoleState::STATE_DEFEAT;
}

// Starts talk `talk_id` of a role the story has reached. A role still in another talk (a side
// talk opened beside the route) keeps it: the route's talk waits until that one is over.
void startRouteTalk(UserData& u, int role_id, int talk_id) {
    RoleData* role = u.GetCharaById(role_id);
    if (!role) {
        // The next talk belongs to a role the player has not met: nothing to start.
        eng::Log::warning("ChatReplyRecord: the next talk " + std::to_string(talk_id) + " of role " +
                          std::to_string(role_id) + " has no role yet; not started");
        return;
    }
    if (role->CurTalkId != talk_id && inTalk(u, *role)) {
        role->WaitingTalkId = talk_id;
        return;
    }
    u.CreateTalkById(role_id, talk_id);
    playEffect(SFXID::newmessage);
}

// The role's talk is over (won or lost): the talk that waited for it starts, or goes on where
// it was left when a retry of the lost talk had put it back to wait.
void startWaitingTalk(UserData& u, int role_id) {
    RoleData* role = u.GetCharaById(role_id);
    if (!role || role->WaitingTalkId == 0) return;
    const int talk_id = std::exchange(role->WaitingTalkId, 0);
    DataMgr* cfg = DataMgr::Instance();
    if (cfg && cfg->isLoaded() && !cfg->getRoleTalkById(role_id, talk_id)) {
        eng::Log::warning("the waiting talk " + std::to_string(talk_id) + " of role " + std::to_string(role_id) +
                          " is not in the story; dropped");
        return;
    }
    if (TalkListData* begun = u.GetTalkById(role_id, talk_id); begun && begun->TalkId == talk_id) {
        role->CurTalkId = talk_id;
        role->NextTime = 0;
        role->State = !begun->TalkRecord.empty() && begun->TalkRecord.back().Choose == -1 ? RoleState::Wait_to_replay
                                                                                          : RoleState::reply;
    } else {
        u.CreateTalkById(role_id, talk_id);
    }
    playEffect(SFXID::newmessage);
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

    // The whole reply is stored once, when it is complete; its events follow that save, so no
    // listener runs while the record changes.
    operation([&] {
        if (!ConsumeGold(1)) {
            if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::NotEnoughCash, VID::ChatView);
            return;
        }
        TalkRecordData& last = talk->TalkRecord.back();
        events::PlayerTalkReply told{role_id, talk_id, index, choose, reply->talk, fw::TimeUtils::SecondToHourStr2()};
        told.isFinal = chat::isFinalQuestion(*talkCfg, index);
        told.offersRewards = chat::offersRewards(static_cast<int>(talk->TalkRecord.size()));
        last.PlayerTime = told.time;
        last.Choose = choose;
        talk->Lover = std::max(0, talk->Lover + reply->score);
        const int lover = talk->Lover;
        role->Favour = story::movedFavour(role->Favour, story::favourOf(*reply));
        told.favour = role->Favour;
        if (const TalkList* asked = chat::lineOf(*talkCfg, index); asked && !asked->mark.empty())
            GetData().choices[asked->mark] = story::tagOf(*reply, choose);
        send(events::ChatProgress{role_id, role->CurTalkId, lover, talkCfg->all_score});

        if (told.isFinal) {
            // The final question: the talk is won or lost now.
            fw::FBUtils::LotEvent(std::to_string(role_id) + "_score_" + std::to_string(lover), false);
            told.won = !chat::isLost(*talkCfg, lover);
            if (told.won) {
                winTalk(role_id, talk_id, *talkCfg);
                told.ending = talkCfg->ending;
                told.rankGained = talkCfg->uplevel >= 1 && !talkCfg->uplevelTips.empty();
            } else {
                role->State = RoleState::STATE_DEFEAT;
                send(events::RoleSkull{role_id, talk_id});
                // The story does not stop at a lost side talk: what waited for it comes now.
                startWaitingTalk(*this, role_id);
            }
        } else {
            role->State = RoleState::reply;
            role->NextTime = now + chat::kReplyWait;
            // The second gold is taken only when the player still has it.
            ConsumeGold(1);
            if (Config::isFastReplyRole(role_id)) role->NextTime = now + chat::kFastReplyWait;
        }
        send(told);
        SaveData();
    });
}

void UserData::winTalk(int role_id, int talk_id, const TalkContent& won) {
    // The steps below add talks and roles, which may move the player's records in memory: each
    // is looked up again; the configuration stays where it is.
    if (RoleData* r = GetCharaById(role_id)) r->State = RoleState::STATE_END;
    if (TalkListData* t = GetTalkById(role_id, talk_id)) {
        if (t->MaxLover == 0) {
            AddFriendRole(role_id);
            t->MaxLover = t->Lover;
        } else {
            t->MaxLover = std::max(t->MaxLover, t->Lover);
        }
    }
    const TalkBranch next = story::nextTalk(won, GetData());
    auto start = [&](const TalkBranch& b) { startRouteTalk(*this, b.goto_role, b.goto_talkid); };
    if (won.ending > 0 && !story::reached(GetData(), won.ending)) GetData().endings.push_back(won.ending);
    if (next.goto_role >= 1 && next.goto_talkid >= 1) {
        start(next);
    } else if (won.ending == 0) {
        // An ending's last talk starts nothing: the story is over until it begins again.
        CreateRoleById(won.create_role == 0 ? role_id + 1 : won.create_role, 1);
    }
    startWaitingTalk(*this, role_id);
    // A side talk waits for its role to be free: a talk of it still in progress stays current.
    for (const TalkBranch& side : story::sideTalks(won, GetData())) {
        const RoleData* r = GetCharaById(side.goto_role);
        const TalkListData* current = r ? GetTalkById(r->RoleId, r->CurTalkId) : nullptr;
        if (r && !GetTalkById(side.goto_role, side.goto_talkid) && (!current || current->MaxLover > 0)) start(side);
    }
    if (!won.friend_talk_list.empty()) AddFriendTalk(role_id, talk_id);
    send(events::RoleUplevelTips{});
    if (won.uplevel >= 1 && !won.uplevelTips.empty()) {
        SetLevel(won.uplevel);
        send(events::RoleUplevel{won.uplevel, won.uplevelTips});
        AddToRememberData(won.uplevel);
        fw::FBUtils::LotEvent("roleLevel" + std::to_string(won.uplevel), false);
    } else {
        playEffect(SFXID::susscess);
    }
}

void UserData::updateTalkRecord() {
    const std::int64_t now = fw::TimeUtils::GetTimeBySecond();
    DataMgr* cfg = DataMgr::Instance();
    // Each line is stored, then announced, before the next role's turn.
    for (std::size_t i = 0; i < GetData().RoleList.size(); ++i) {
        RoleData* role = &GetData().RoleList[i];
        if (role->State != RoleState::reply || role->NextTime > now) continue;
        const bool delivered = operation([&] {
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
                return false;
            }
            talk->TalkRecord.push_back(newRecord(next, arrival));
            if (_openChat.roleId == roleId && _openChat.talkId == talkId) showNewestLine(roleId, true);
            send(events::RoleTalkReply{roleId, talkId, next, arrival});
            SaveData();
            return true;
        });
        if (!delivered) return;
    }
}

void UserData::OpenChat(int role_id, int talk_id) {
    _openChat = OpenTalk{role_id, talk_id, false};
    RoleData* role = GetCharaById(role_id);
    // An older talk of the role is only read again: it moves nothing.
    if (!role || role->CurTalkId != talk_id) return;
    operation([&] {
        showNewestLine(role_id, false);
        SaveData();
    });
}

void UserData::CloseChat(int role_id, int talk_id) {
    if (_openChat.roleId == role_id && _openChat.talkId == talk_id) _openChat = OpenTalk{};
}

void UserData::showNewestLine(int role_id, bool arrived) {
    RoleData* role = GetCharaById(role_id);
    TalkListData* talk = role ? GetTalkById(role_id, role->CurTalkId) : nullptr;
    DataMgr* cfg = DataMgr::Instance();
    TalkContent* talkCfg = cfg && role ? cfg->getRoleTalkById(role_id, role->CurTalkId) : nullptr;
    if (!talk || !talkCfg || talk->TalkRecord.empty()) return;
    const TalkList* line = chat::lineOf(*talkCfg, talk->TalkRecord.back().Index);
    if (!line) return;
    const std::int64_t now = fw::TimeUtils::GetTimeBySecond();
    // Opened again while the role already types on after this line: her wait runs on (looking
    // in on a character away for hours does not start her hours again).
    const bool waitRuns = !arrived && role->State == RoleState::reply;
    // A line that arrives while its chat is open has been seen.
    if (arrived) role->State = RoleState::STATE_WAIT;
    if (!line->choose_list.empty()) {
        _openChat.hurried = false;
    } else {
        // Nothing to answer: the role types on.
        role->State = RoleState::reply;
        if (line->nextReplyTime > 0 && !waitRuns) role->NextTime = now + (_openChat.hurried ? 0 : chat::lineWait(*talk, *line));
    }
    if (Config::isFastReplyRole(role_id)) role->NextTime = now + chat::kFastReplyWait;
    SaveData();
}

void UserData::UseSecondChance(int role_id, int talk_id) {
    operation([&] {
        if (TalkListData* t = GetTalkById(role_id, talk_id)) t->isCanSecend = true;
        if (RoleData* r = GetCharaById(role_id)) r->NextTime = 0;
        if (_openChat.roleId == role_id && _openChat.talkId == talk_id) _openChat.hurried = true;
        SaveData();
    });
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
    // The favour the lost attempt's replies moved goes back with them.
    if (DataMgr* cfg = DataMgr::Instance())
        if (const TalkContent* talkCfg = cfg->getRoleTalkById(role_id, talk_id))
            for (const TalkRecordData& r : talk->TalkRecord)
                if (const ChooseList* given = r.Choose >= 0 ? chat::replyOf(*talkCfg, r.Index, r.Choose) : nullptr)
                    role->Favour = story::movedFavour(role->Favour, -story::favourOf(*given));
    // A lost talk played again puts back to wait the talk its loss had let start (kept as it is).
    if (role->CurTalkId != talk_id && role->WaitingTalkId == 0 && inTalk(*this, *role)) role->WaitingTalkId = role->CurTalkId;
    role->NextTime = 0;
    role->CurTalkId = talk_id;
    role->State = RoleState::STATE_WAIT;
    talk->Lover = 0;
    talk->isRetried = true;
    talk->TalkRecord.clear();
    talk->TalkRecord.push_back(newRecord(0, fw::TimeUtils::SecondToHourStr2()));
    SaveData();
    send(events::RoleSkull{role_id, talk_id});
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
