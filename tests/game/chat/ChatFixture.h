#pragma once
// A small chat world: the UI fixture's asset folder with the real chat templates, a fixed wall
// clock (UTC+8), the services the chat uses, a talk configuration made in code and a fresh
// player record. The one-second tick is `tick()`: it moves the wall clock and delivers lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Clock.h"
#include "framework/views/ViewMgr.h"
#include "framework/time/TimeUtils.h"
#include "engine/ui/Layout.h"
#include "game/config/RoleState.h"
#include "game/config/VID.h"
#include "game/config/VIEWCF.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/chat/ChatView.h"
#include "game/ui/GameComponents.h"
#include "tests/framework/ui/UiFixture.h"

namespace chattest {

inline ChooseList reply(const std::string& talk, int score, int go_to = 0) { return ChooseList{talk, score, go_to}; }
inline TalkList say(const std::string& talk, std::vector<ChooseList> replies = {}, std::int64_t next = 5) {
    TalkList l;
    l.talk = talk;
    l.nextReplyTime = next;
    l.choose_list = std::move(replies);
    return l;
}

// Role 1 (the first role, fast), role 2 and role 3 (slow). Talk 1 of role 3: 12 lines with a
// question on every odd line up to the final question (line 9, end_index 10); lines 10 and 11
// are the won and lost ends.
inline GameData fixtureConfig() {
    GameData g;
    auto role = [](int id, const std::string& name) {
        RoleCfgData r;
        r.id = std::to_string(id);
        r.name = name;
        r.res_id = std::to_string(id);
        return r;
    };
    auto talk = [](int id) {
        TalkContent t;
        t.talk_id = id;
        t.all_score = 60;
        t.pass_score = 20;
        t.end_index = 10;
        t.win_index = 11;
        t.lost_index = 12;
        for (int i = 0; i < 12; ++i) {
            if (i % 2 == 1 && i <= 9)
                t.talk_list.push_back(say("问题" + std::to_string(i), {reply("好", 10), reply("尚可", 5), reply("不好", -10)}));
            else
                t.talk_list.push_back(say("第" + std::to_string(i) + "句"));
        }
        t.talk_list[10].talk = "赢了";
        t.talk_list[11].talk = "输了";
        return t;
    };
    RoleCfgData r1 = role(1, "小禄子");
    r1.role_talk_list.push_back(talk(1));
    r1.role_talk_list[0].goto_role = 1;
    r1.role_talk_list[0].goto_talkid = 2;
    r1.role_talk_list[0].uplevel = 2;
    r1.role_talk_list[0].uplevelTips = "晋为答应";
    r1.role_talk_list[0].friend_talk_list.push_back(FriendTalkList{});
    r1.role_talk_list.push_back(talk(2));
    RoleCfgData r2 = role(2, "春桃");
    r2.role_talk_list.push_back(talk(1));
    r2.role_talk_list[0].uplevel = 3;  // no uplevelTips: no rank
    RoleCfgData r3 = role(3, "华贵妃");
    r3.role_talk_list.push_back(talk(1));
    g.RoleCfgData = {r1, r2, r3};
    return g;
}

class ChatFixture : public uitest::UiFixture {
protected:
    // 2024-03-07 10:00:00 UTC.
    static constexpr std::int64_t kStartMs = testworld::kStartMs;

    void SetUp() override {
        UiFixture::SetUp();
        clockPtr = world->clock;
        registerGameComponents();
        eng::installLayout();
        for (const char* t : {"ChatView", "chat/RoleBubble", "chat/PlayerBubble", "chat/SystemBubble"}) copyTemplate(t);
        data = DataMgr::Create();
        TextStringData texts;
        for (int i = 1; i <= 340; ++i) {
            const std::string zh = i == 33 ? "本段对话已经结束了" : i == 312 ? "{0} {1} 后来信" : "文" + std::to_string(i);
            texts.TextString.push_back(TextString{i, zh, zh + "繁"});
        }
        data->setRecords(config(), texts, MapTaskGameData{});
        save = UserSaveUtil::Create();
        ASSERT_TRUE(save->InitSaveLocalData());
        vm = fw::ViewMgr::Create();
        vm->init(uiRoot, nullptr, nullptr, VIEWCF());
    }
    virtual GameData config() { return fixtureConfig(); }

    UserData& user() { return *save->GetUserData(); }
    // Seconds of wall clock, then the tick.
    void tick(double seconds = 1) {
        clockPtr->advance(seconds);
        user().updateTalkRecord();
    }
    // Opens the chat of a role's talk and waits until its bubbles are built.
    ChatView* openChat(int role, int talk) {
        vm->OpenView(VID::ChatView, VID::UINone, fw::Args{role, talk});
        for (int i = 0; i < 10; ++i) {
            frame();
            auto* v = dynamic_cast<ChatView*>(vm->openView(VID::ChatView));
            if (v && v->isOpened()) return v;
        }
        return nullptr;
    }
    std::int64_t now() const { return fw::TimeUtils::GetTimeBySecond(); }
    // A role with a talk whose last record is line `index` (unanswered), as if delivered.
    void deliverUpTo(int role, int talk, int index) {
        if (!user().GetCharaById(role)) user().CreateRoleById(role, talk);
        TalkListData* t = user().GetTalkById(role, talk);
        while (t->TalkRecord.back().Index < index) {
            TalkRecordData r;
            r.Index = t->TalkRecord.back().Index + 1;
            r.Choose = -1;
            r.RoleTime = "18:00";
            r.PlayerTime = "0";
            t->TalkRecord.push_back(r);
        }
        user().GetCharaById(role)->State = RoleState::Wait_to_replay;
    }

    eng::VirtualClock* clockPtr = nullptr;
    DataMgr* data = nullptr;
    UserSaveUtil* save = nullptr;
    fw::ViewMgr* vm = nullptr;
};

}  // namespace chattest
