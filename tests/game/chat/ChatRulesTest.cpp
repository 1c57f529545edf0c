#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "game/config/Events.h"
#include "game/datas/ChatRules.h"
#include "tests/game/chat/ChatFixture.h"

namespace {

class ChatRules : public chattest::ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        skulls = &listen<events::RoleSkull>();
        uplevels = &listen<events::RoleUplevel>();
        progress = &listen<events::ChatProgress>();
        replies = &listen<events::PlayerTalkReply>();
        lines = &listen<events::RoleTalkReply>();
    }
    // Answers the final question (line 9) of role 3 after setting the score before it.
    void answerFinal(int role, int talk, int loverBefore, int choose) {
        deliverUpTo(role, talk, 9);
        user().GetTalkById(role, talk)->Lover = loverBefore;
        user().ChatReplyRecord(role, talk, 9, choose);
    }
    std::vector<events::RoleSkull>* skulls;
    std::vector<events::RoleUplevel>* uplevels;
    std::vector<events::ChatProgress>* progress;
    std::vector<events::PlayerTalkReply>* replies;
    std::vector<events::RoleTalkReply>* lines;
};

TEST_F(ChatRules, OrdinaryReplyCostsTwoGoldOrTheLastOneAndSetsTheWait) {
    struct Case {
        int role, goldBefore, goldAfter;
        bool recorded;
        std::int64_t wait;
    };
    const Case cases[] = {
        {1, 5, 3, true, 2},    // fast-reply role
        {3, 5, 3, true, 25},   // any other role
        {3, 1, 0, true, 25},   // the second gold is taken only when there is one
        {3, 0, 0, false, 0},   // refused: nothing recorded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("role " + std::to_string(c.role) + " gold " + std::to_string(c.goldBefore));
        user().ResetTalkRecord(c.role, 1);
        deliverUpTo(c.role, 1, 1);
        user().GetTalkById(c.role, 1)->Lover = 0;
        user().GetData().gold = c.goldBefore;
        eng::Log::clear();
        user().ChatReplyRecord(c.role, 1, 1, 0);
        EXPECT_EQ(user().GetGold(), c.goldAfter);
        const TalkRecordData& last = *user().GetRoleLastTalk(c.role, 1);
        const RoleData& r = *user().GetCharaById(c.role);
        if (c.recorded) {
            EXPECT_EQ(last.Choose, 0);
            EXPECT_EQ(last.PlayerTime, "18:00");
            EXPECT_EQ(r.State, RoleState::reply);
            EXPECT_EQ(r.NextTime, now() + c.wait);
            EXPECT_EQ(user().GetTalkById(c.role, 1)->Lover, 10);
        } else {
            EXPECT_EQ(last.Choose, -1);
            EXPECT_EQ(r.State, RoleState::Wait_to_replay);
            frames(3);
            EXPECT_TRUE(eng::Log::contains("Could not open view 22")) << "the not-enough-gold view is asked for";
        }
        // The stored record is the one in memory.
        UserData stored;
        EXPECT_EQ(stored.GetData().gold, c.goldAfter);
    }
}

TEST_F(ChatRules, StaleOrUnknownRepliesCostNothingAndChangeNothing) {
    deliverUpTo(3, 1, 3);
    user().GetData().gold = 10;
    user().ChatReplyRecord(3, 1, 1, 0);  // not the last line
    user().ChatReplyRecord(3, 1, 3, 7);  // the line has no reply 7
    user().ChatReplyRecord(3, 2, 3, 0);  // not the current talk
    EXPECT_EQ(user().GetGold(), 10);
    EXPECT_EQ(user().GetRoleLastTalk(3, 1)->Choose, -1);
    EXPECT_TRUE(replies->empty());
    user().ChatReplyRecord(3, 1, 3, 0);
    user().ChatReplyRecord(3, 1, 3, 1);  // a second tap on the answered line
    EXPECT_EQ(user().GetGold(), 8);
    EXPECT_EQ(user().GetRoleLastTalk(3, 1)->Choose, 0);
    ASSERT_EQ(replies->size(), 1u);
    EXPECT_EQ((*replies)[0].index, 3);
    EXPECT_EQ((*replies)[0].time, "18:00");
    EXPECT_FALSE((*replies)[0].isFinal);
}

TEST_F(ChatRules, ScoreNeverDropsBelowZero) {
    deliverUpTo(3, 1, 1);
    user().GetTalkById(3, 1)->Lover = 4;
    user().ChatReplyRecord(3, 1, 1, 2);  // -10
    EXPECT_EQ(user().GetTalkById(3, 1)->Lover, 0);
    ASSERT_EQ(progress->size(), 1u);
    EXPECT_EQ((*progress)[0].lover, 0);
}

TEST_F(ChatRules, FinalReplyCostsOneGoldAndLosesBelowThePassScore) {
    user().GetData().gold = 10;
    answerFinal(3, 1, 0, 1);  // 5 < 20
    EXPECT_EQ(user().GetGold(), 9);
    const RoleData& r = *user().GetCharaById(3);
    EXPECT_EQ(r.State, RoleState::STATE_DEFEAT);
    ASSERT_EQ(skulls->size(), 1u);
    EXPECT_EQ((*skulls)[0].roleId, 3);
    EXPECT_TRUE(user().GetFriendRole().empty());
    EXPECT_EQ(user().GetCharaById(4), nullptr);
    EXPECT_TRUE(eng::Log::contains("LotEvent 3_score_5"));
    // The tick leaves a lost talk alone.
    tick(30);
    EXPECT_EQ(user().GetTalkById(3, 1)->TalkRecord.size(), 10u);
}

TEST_F(ChatRules, ScoreEqualToThePassScoreWinsAndCreatesTheNextRoleOnce) {
    answerFinal(3, 1, 10, 0);  // 10 + 10 == 20
    EXPECT_EQ(user().GetCharaById(3)->State, RoleState::STATE_END);
    EXPECT_EQ(user().GetFriendRole(), std::vector<int>{3});
    EXPECT_EQ(user().GetTalkById(3, 1)->MaxLover, 20);
    ASSERT_NE(user().GetCharaById(4), nullptr) << "create_role 0 means the next role id";
    EXPECT_EQ(user().GetCharaById(4)->CurTalkId, 1);
    EXPECT_EQ(user().GetRoleLevel(), 1) << "no uplevel in this talk";
    EXPECT_TRUE(user().GetData().friendData.FriendList.empty());

    // A retry keeps the best score; a second, higher win keeps the friend once.
    user().ResetTalkRecord(3, 1);
    const TalkListData& t = *user().GetTalkById(3, 1);
    EXPECT_EQ(t.Lover, 0);
    EXPECT_EQ(t.MaxLover, 20);
    ASSERT_EQ(t.TalkRecord.size(), 1u);
    EXPECT_EQ(t.TalkRecord[0].Index, 0);
    EXPECT_EQ(user().GetCharaById(3)->State, RoleState::STATE_WAIT);
    answerFinal(3, 1, 30, 0);
    EXPECT_EQ(user().GetTalkById(3, 1)->MaxLover, 40);
    EXPECT_EQ(user().GetFriendRole(), std::vector<int>{3});
    EXPECT_EQ(user().GetRoleList().size(), 3u) << "roles 1, 3 and 4; role 4 is not made twice";
}

TEST_F(ChatRules, WinningTheFirstTalkGoesOnGrantsTheRankAndPublishesThePostOnce) {
    answerFinal(1, 1, 20, 0);
    const RoleData& r = *user().GetCharaById(1);
    EXPECT_EQ(r.CurTalkId, 2);
    EXPECT_EQ(r.State, RoleState::Wait_to_replay) << "the same role goes straight on to its next talk";
    EXPECT_EQ(user().GetRoleLevel(), 2);
    ASSERT_EQ(uplevels->size(), 1u);
    EXPECT_EQ((*uplevels)[0].uplevelTips, "晋为答应");
    EXPECT_EQ((*uplevels)[0].level, 2);
    ASSERT_EQ(user().GetPlayRecollectionData().size(), 2u);
    EXPECT_EQ(user().GetPlayRecollectionData()[1].Level, 2);
    EXPECT_TRUE(eng::Log::contains("LotEvent roleLevel2"));
    ASSERT_EQ(user().GetData().friendData.FriendList.size(), 1u);
    const FriendTalk& post = user().GetData().friendData.FriendList[0];
    EXPECT_EQ(post.RoleId, 1);
    EXPECT_EQ(post.Talk_id, 1);
    ASSERT_TRUE(post.TalkRecord.has_value());
    EXPECT_EQ(post.TalkRecord->Choose, 100);
    EXPECT_EQ(post.TalkRecord->RoleTime, now());
    EXPECT_TRUE(user().GetTrendsCircle());

    user().ResetTalkRecord(1, 1);
    answerFinal(1, 1, 20, 0);
    EXPECT_EQ(user().GetData().friendData.FriendList.size(), 1u) << "winning again publishes nothing new";
}

TEST_F(ChatRules, UplevelWithoutTipsGrantsNoRank) {
    answerFinal(2, 1, 20, 0);
    EXPECT_EQ(user().GetRoleLevel(), 1);
    EXPECT_TRUE(uplevels->empty());
    EXPECT_NE(user().GetCharaById(3), nullptr);
}

TEST_F(ChatRules, TickDeliversDueLinesInOrderAndFollowsTheEnds) {
    deliverUpTo(3, 1, 1);
    user().ChatReplyRecord(3, 1, 1, 0);
    tick(24);
    EXPECT_TRUE(lines->empty()) << "not due before 25 seconds";
    tick(1);
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ((*lines)[0].index, 2);
    EXPECT_EQ((*lines)[0].time, "18:00");
    const RoleData& r = *user().GetCharaById(3);
    EXPECT_EQ(r.State, RoleState::Wait_to_replay);
    EXPECT_EQ(r.UpdateTime, now());
    tick(60);
    EXPECT_EQ(lines->size(), 1u) << "a delivered line waits to be seen";

    // A reply's go_to jumps; after the final question the won or lost line follows.
    TalkContent* cfg = data->getRoleTalkById(3, 1);
    cfg->talk_list[1].choose_list[0].go_to = 9;
    cfg->talk_list[9].choose_list.clear();  // a final line without replies
    user().ResetTalkRecord(3, 1);
    deliverUpTo(3, 1, 1);
    user().ChatReplyRecord(3, 1, 1, 0);
    tick(25);
    EXPECT_EQ(user().GetRoleLastTalk(3, 1)->Index, 9);
    user().SetRoleState(3, RoleState::reply);
    tick(1);
    EXPECT_EQ(user().GetRoleLastTalk(3, 1)->Index, 11) << "Lover 10 < 20: the lost line (lost_index - 1)";
}

TEST_F(ChatRules, AReplyIsStoredOnceThenAnnouncedWithItsOutcome) {
    deliverUpTo(3, 1, 3);
    user().GetData().gold = 10;
    // Every listener, the gold ones too, runs after the whole reply is stored.
    std::vector<std::string> seen;
    auto storedChoice = [] {
        UserData stored;
        return stored.GetRoleLastTalk(3, 1)->Choose;
    };
    fw::ObserverMgr::Instance()->AddEventListener(fw::Listener::fromLambda(nullptr, [&](const events::UserGoldChanged&) {
        seen.push_back("gold:" + std::to_string(storedChoice()));
    }));
    fw::ObserverMgr::Instance()->AddEventListener(fw::Listener::fromLambda(nullptr, [&](const events::PlayerTalkReply&) {
        seen.push_back("reply:" + std::to_string(storedChoice()));
    }));
    user().ChatReplyRecord(3, 1, 3, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"gold:1", "gold:1", "reply:1"}));
    ASSERT_EQ(replies->size(), 1u);
    const events::PlayerTalkReply& r = (*replies)[0];
    EXPECT_EQ(r.text, "尚可") << "the reply's words travel with it";
    EXPECT_FALSE(r.isFinal);
    EXPECT_FALSE(r.offersRewards);

    // The final question tells its outcome: lost, won, won with a rank.
    struct Case {
        int role, loverBefore, choose;
        bool won, rankGained;
    } cases[] = {{3, 0, 1, false, false}, {2, 10, 0, true, false}, {1, 20, 0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        replies->clear();
        answerFinal(c.role, 1, c.loverBefore, c.choose);
        ASSERT_EQ(replies->size(), 1u);
        EXPECT_TRUE((*replies)[0].isFinal);
        EXPECT_EQ((*replies)[0].won, c.won);
        EXPECT_EQ((*replies)[0].rankGained, c.rankGained);
    }
}

TEST_F(ChatRules, TheOpenChatSeesItsLinesAndLetsTheRoleTypeOn) {
    user().GetData().gold = 20;
    deliverUpTo(3, 1, 1);
    user().ChatReplyRecord(3, 1, 1, 0);
    tick(25);  // line 2 needs no reply, but nobody has the chat open
    EXPECT_EQ(user().GetRoleLastTalk(3, 1)->Index, 2);
    tick(60);
    EXPECT_EQ(user().GetRoleLastTalk(3, 1)->Index, 2) << "a line with no reply waits for its chat";
    EXPECT_EQ(user().GetCharaById(3)->State, RoleState::Wait_to_replay);

    // Opening shows the newest line: the role types on, and the next line comes in 5 seconds.
    user().OpenChat(3, 1);
    EXPECT_EQ(user().GetCharaById(3)->State, RoleState::reply);
    EXPECT_EQ(user().GetCharaById(3)->NextTime, now() + 5);
    tick(5);  // line 3, a question, arrives in the open chat: seen, and waiting for the player
    EXPECT_EQ(user().GetRoleLastTalk(3, 1)->Index, 3);
    EXPECT_EQ(user().GetCharaById(3)->State, RoleState::STATE_WAIT);
    {
        UserData stored;
        EXPECT_EQ(stored.GetCharaById(3)->State, RoleState::STATE_WAIT) << "stored with the line";
    }

    // Hurrying a short wait costs the least price, 4 gold, and skips the wait; the line after it
    // that needs no reply is followed at once, until a question comes.
    user().ChatReplyRecord(3, 1, 3, 0);
    const int gold = user().GetGold();
    EXPECT_TRUE(user().HurryChat(3, 1, chat::hurryPrice(25)));
    EXPECT_EQ(user().GetGold(), gold - 4);
    EXPECT_EQ(user().GetCharaById(3)->NextTime, 0);
    tick(1);  // line 4, no reply
    EXPECT_EQ(user().GetRoleLastTalk(3, 1)->Index, 4);
    EXPECT_EQ(user().GetCharaById(3)->State, RoleState::reply);
    EXPECT_EQ(user().GetCharaById(3)->NextTime, now());
    tick(1);  // line 5, a question: the hurry is spent
    user().ChatReplyRecord(3, 1, 5, 0);
    tick(25);  // line 6, no reply
    EXPECT_EQ(user().GetCharaById(3)->NextTime, now() + 5);

    // Short of gold, a hurry changes nothing.
    user().GetData().gold = 3;
    const std::int64_t next = user().GetCharaById(3)->NextTime;
    EXPECT_FALSE(user().HurryChat(3, 1, 4));
    EXPECT_EQ(user().GetGold(), 3);
    EXPECT_EQ(user().GetCharaById(3)->NextTime, next);

    // The second chance is stored on the talk; a closed chat no longer moves its lines on.
    user().UseSecondChance(3, 1);
    EXPECT_EQ(user().GetCharaById(3)->NextTime, 0);
    {
        UserData stored;
        EXPECT_TRUE(stored.GetTalkById(3, 1)->isCanSecend);
    }
    tick(1);  // line 7, a question
    user().CloseChat(3, 1);
    user().ChatReplyRecord(3, 1, 7, 0);
    tick(25);  // line 8, no reply, in a closed chat
    EXPECT_EQ(user().GetRoleLastTalk(3, 1)->Index, 8);
    EXPECT_EQ(user().GetCharaById(3)->State, RoleState::Wait_to_replay);
}

// Role 3's talk opens with a break in the story: its first line makes the role wait 8 hours.
class ChatRulesLongWait : public chattest::ChatFixture {
protected:
    GameData config() override {
        GameData g = chattest::fixtureConfig();
        g.RoleCfgData[2].role_talk_list[0].talk_list[0].nextReplyTime = 8 * 3600;
        return g;
    }
    // Answers every question of the open talk with reply `choose` until the talk is decided.
    void playTo(int choose) {
        for (int i = 0; i < 40 && user().GetCharaById(3)->State != RoleState::STATE_DEFEAT &&
                        user().GetCharaById(3)->State != RoleState::STATE_END;
             ++i) {
            const TalkRecordData* last = user().GetRoleLastTalk(3, 1);
            const TalkList& line = data->getRoleTalkById(3, 1)->talk_list[static_cast<std::size_t>(last->Index)];
            if (!line.choose_list.empty() && last->Choose == -1)
                user().ChatReplyRecord(3, 1, last->Index, choose);
            else
                tick(30);
        }
    }
};

TEST(HurryPrice, AGoldForEveryTenMinutesLeftAndNeverLessThanFour) {
    struct Case {
        std::int64_t secondsLeft;
        int price;
    };
    const Case cases[] = {
        {std::numeric_limits<std::int64_t>::min(), 4},  // a wait already over, however far
        {0, 4},
        {25, 4},           // a reply's wait
        {40 * 60, 4},      // four tens of minutes: the least price exactly
        {40 * 60 + 1, 5},  // a part of ten minutes counts whole
        {50 * 60, 5},
        {8 * 3600, 48},    // the shortest night of the story
        {10 * 3600 - 1, 60},
        {12 * 3600, 72},   // the longest
        {std::numeric_limits<std::int64_t>::max(), 1'000'000},  // a damaged record's wait
    };
    for (const Case& c : cases) EXPECT_EQ(chat::hurryPrice(c.secondsLeft), c.price) << c.secondsLeft << " s left";
}

TEST_F(ChatRulesLongWait, TheHurryOfANightPaysWhatTheButtonShowed) {
    user().GetData().gold = 100;
    deliverUpTo(3, 1, 0);
    user().OpenChat(3, 1);
    tick(2 * 3600);  // six hours of the night left: 36 gold
    const int shown = chat::hurryPrice(user().GetCharaById(3)->NextTime - now());
    ASSERT_EQ(shown, 36);
    // A price below what the wait still asks (stale or made up) buys nothing.
    EXPECT_FALSE(user().HurryChat(3, 1, shown - 1));
    EXPECT_EQ(user().GetGold(), 100);
    EXPECT_GT(user().GetCharaById(3)->NextTime, now());
    // The price shown a moment earlier, a gold more, is what the tap pays.
    EXPECT_TRUE(user().HurryChat(3, 1, shown + 1));
    EXPECT_EQ(user().GetGold(), 100 - 37);
    EXPECT_EQ(user().GetCharaById(3)->NextTime, 0);
    {
        UserData stored;
        EXPECT_EQ(stored.GetGold(), 100 - 37) << "the payment and the skipped wait are one save";
        EXPECT_EQ(stored.GetCharaById(3)->NextTime, 0);
    }
    tick(1);
    EXPECT_EQ(user().GetRoleLastTalk(3, 1)->Index, 1) << "the night's line comes at once";
    // An unknown role costs nothing.
    EXPECT_FALSE(user().HurryChat(99, 1, 1000));
    EXPECT_EQ(user().GetGold(), 100 - 37);
}

TEST_F(ChatRulesLongWait, TheBreakIsWaitedOutAcrossARestartButNotAgainAfterALoss) {
    user().GetData().gold = 100;
    deliverUpTo(3, 1, 0);
    user().OpenChat(3, 1);
    const std::int64_t due = now() + 8 * 3600;
    EXPECT_EQ(user().GetCharaById(3)->NextTime, due);
    tick(3600);
    EXPECT_EQ(user().GetRoleLastTalk(3, 1)->Index, 0) << "an hour later the role is still away";
    user().CloseChat(3, 1);
    user().OpenChat(3, 1);
    EXPECT_EQ(user().GetCharaById(3)->NextTime, due) << "looking in again does not start her wait again";
    {
        UserData stored;
        EXPECT_EQ(stored.GetCharaById(3)->NextTime, due) << "the wait is stored, so a restart keeps it";
    }
    tick(7 * 3600);
    EXPECT_EQ(user().GetRoleLastTalk(3, 1)->Index, 1);

    playTo(2);  // the worst reply every time: lost
    ASSERT_EQ(user().GetCharaById(3)->State, RoleState::STATE_DEFEAT);
    user().ResetTalkRecord(3, 1);
    {
        UserData stored;
        EXPECT_TRUE(stored.GetTalkById(3, 1)->isRetried);
    }
    user().CloseChat(3, 1);
    user().OpenChat(3, 1);
    EXPECT_EQ(user().GetCharaById(3)->NextTime, now()) << "the retried talk does not make her wait the night again";
    tick(1);
    ASSERT_EQ(user().GetRoleLastTalk(3, 1)->Index, 1);
    user().ChatReplyRecord(3, 1, 1, 0);
    tick(25);  // line 2 needs no reply: its short wait stands
    EXPECT_EQ(user().GetCharaById(3)->NextTime, now() + 5);
    playTo(0);
    EXPECT_EQ(user().GetCharaById(3)->State, RoleState::STATE_END) << "the retry is won";
}

TEST_F(ChatRules, OpeningAFastRolesChatOrAnOldTalk) {
    deliverUpTo(1, 1, 0);  // the first role answers within 2 seconds
    user().OpenChat(1, 1);
    EXPECT_EQ(user().GetCharaById(1)->NextTime, now() + 2);
    user().CloseChat(1, 1);
    // An older talk is only read again: it moves nothing.
    deliverUpTo(3, 1, 2);
    user().GetCharaById(3)->CurTalkId = 2;
    user().GetCharaById(3)->NextTime = 77;
    user().OpenChat(3, 1);
    EXPECT_EQ(user().GetCharaById(3)->NextTime, 77);
    EXPECT_EQ(user().GetCharaById(3)->State, RoleState::Wait_to_replay);
}

TEST_F(ChatRules, TickStopsAtARoleWithNoNextLine) {
    deliverUpTo(3, 1, 11);  // the last line of the talk
    user().SetRoleState(3, RoleState::reply);
    deliverUpTo(2, 1, 1);
    user().ChatReplyRecord(2, 1, 1, 0);
    user().GetCharaById(2)->NextTime = 0;
    tick(1);
    EXPECT_EQ(user().GetTalkById(3, 1)->TalkRecord.size(), 12u) << "no record beyond the talk";
    EXPECT_EQ(user().GetCharaById(3)->State, RoleState::Wait_to_replay);
    EXPECT_TRUE(eng::Log::contains("has no next line"));
    tick(1);
    EXPECT_EQ(user().GetRoleLastTalk(2, 1)->Index, 2) << "the roles after it come on the next tick";
}

TEST_F(ChatRules, HelpMarksTheLastLineFirstThenSecond) {
    deliverUpTo(3, 1, 1);
    user().SetTalkRecordHelp(3, 1, 1);
    EXPECT_EQ(user().GetRoleLastTalk(3, 1)->IsHelp, 1);
    EXPECT_EQ(user().GetRoleLastTalk(3, 1)->IsHelp2, 0);
    user().SetTalkRecordHelp(3, 1, 1);
    EXPECT_EQ(user().GetRoleLastTalk(3, 1)->IsHelp2, 1);
    TalkRecordData r;
    r.IsHelp = 1;
    EXPECT_TRUE(chat::hiddenByHelp(-1, r));
    EXPECT_FALSE(chat::hiddenByHelp(5, r));
    r.IsHelp2 = 1;
    EXPECT_TRUE(chat::hiddenByHelp(9, r));
    EXPECT_FALSE(chat::hiddenByHelp(10, r));
}

}  // namespace

// A hostile record may hold any int: the rules reckon past the ends of int without overflowing
// (the sanitizer build stops on an overflow), and never point outside the talk.
TEST(ChatRulesAtIntLimits, NextLineAndEndsStayInsideTheTalk) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    TalkContent talk;
    talk.talk_list.resize(3);
    talk.talk_list[0].choose_list.resize(2);
    talk.talk_list[0].choose_list[0].go_to = kMax;
    struct Case {
        int endIndex, winIndex, lostIndex, index, choose;
        int next;
    };
    const Case cases[] = {
        {kMax, 0, 0, kMax, -1, -1},   // the line after the last int
        {kMin, kMin, kMin, kMax, 0, -1},
        {0, kMin, kMin, -1, 5, -1},   // the final question, then a won line before the first
        {1, kMax, kMax, 0, 0, -1},    // won line past the last int
        {1, 2, 3, 0, 0, 1},           // an ordinary win goes to line 2 (index 1)
        {5, 0, 0, 0, 0, -1},          // a reply whose go_to is far past the talk
        {5, 0, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        talk.end_index = c.endIndex;
        talk.win_index = c.winIndex;
        talk.lost_index = c.lostIndex;
        TalkListData data;
        data.win_index = c.winIndex;
        data.lost_index = c.lostIndex;
        TalkRecordData last;
        last.Index = c.index;
        last.Choose = c.choose;
        data.TalkRecord.push_back(last);
        EXPECT_EQ(chat::nextLineIndex(&talk, &data), c.next) << c.index << " " << c.choose;
        // Asked for their reckoning alone: an overflow in them stops the sanitizer build.
        chat::finalAnswered(talk, last);
        chat::offersTakeBack(talk, data, 2, c.index, c.choose);
    }
}
