// The story's memory on the player record: favour moved by replies (and given back when a lost
// talk begins again), answers kept at marked questions, lines and routes that follow them, the
// endings reached, beginning again, and the repair of damaged values.
#include <gtest/gtest.h>

#include "game/config/Events.h"
#include "game/datas/StoryRules.h"
#include "tests/game/chat/ChatFixture.h"

namespace {

using chattest::reply;

StoryCondition answered(const std::string& mark, const std::string& tag) {
    StoryCondition c;
    c.choice = mark;
    c.is = tag;
    return c;
}
StoryCondition favourAtLeast(int role, int v) {
    StoryCondition c;
    c.role = role;
    c.favour_at_least = v;
    return c;
}

TEST(StoryRules, ConditionsOnAnswersAndFavour) {
    UserRunData d;
    RoleData r;
    r.RoleId = 2;
    r.Favour = 12;
    d.RoleList.push_back(r);
    d.choices["gift"] = "aster";
    StoryCondition notAster;
    notAster.choice = "gift";
    notAster.is_not = "aster";
    StoryCondition anyAnswer;
    anyAnswer.choice = "crown";
    StoryCondition below;
    below.role = 2;
    below.favour_below = 12;
    struct Case {
        const char* what;
        StoryCondition c;
        bool holds;
    };
    const Case cases[] = {
        {"the answer given", answered("gift", "aster"), true},
        {"another answer", answered("gift", "bracelet"), false},
        {"is_not the answer given", notAster, false},
        {"any answer to a question not asked", anyAnswer, false},
        {"favour reached", favourAtLeast(2, 12), true},
        {"favour not reached", favourAtLeast(2, 13), false},
        {"a character not met has none", favourAtLeast(5, 1), false},
        {"favour_below is strict", below, false},
        {"the empty condition", StoryCondition{}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(story::holds(c.c, d), c.holds) << c.what;
    EXPECT_TRUE(story::holds(std::vector<StoryCondition>{answered("gift", "aster"), favourAtLeast(2, 10)}, d));
    EXPECT_FALSE(story::holds(std::vector<StoryCondition>{answered("gift", "aster"), favourAtLeast(2, 20)}, d));

    // Favour follows the score unless the reply says otherwise, and stays within its limit.
    ChooseList best("好", 10), rude("不好", -10), plain("嗯", 10);
    plain.favour = 0;
    EXPECT_EQ(story::favourOf(best), 2);
    EXPECT_EQ(story::favourOf(rude), -2);
    EXPECT_EQ(story::favourOf(plain), 0);
    EXPECT_EQ(story::movedFavour(story::kFavourLimit - 1, 5), story::kFavourLimit);
    EXPECT_EQ(story::movedFavour(-story::kFavourLimit, -1), -story::kFavourLimit);
}

// Role 3's talk 1 marks its first question ("q1"); a won talk of role 3 branches to role 2
// when the player answered "甲" there, starts role 1's talk 2 beside it at a high favour, and
// reaches ending 1.
class StoryRoutes : public chattest::ChatFixture {
protected:
    GameData config() override {
        GameData g = chattest::fixtureConfig();
        TalkContent& t = g.RoleCfgData[2].role_talk_list[0];
        t.talk_list[1].mark = "q1";
        t.talk_list[1].choose_list[0].tag = "甲";
        t.talk_list[3].variants.push_back(LineVariant{{answered("q1", "甲")}, "你说了甲"});
        TalkBranch toRole2;
        toRole2.when = {answered("q1", "甲")};
        toRole2.goto_role = 2;
        toRole2.goto_talkid = 1;
        t.branches.push_back(toRole2);
        TalkBranch side;
        side.when = {favourAtLeast(3, 6)};
        side.goto_role = 1;
        side.goto_talkid = 2;
        t.side_talks.push_back(side);
        t.ending = 1;
        g.Endings.push_back(EndingDef{1, "结局一", "词", "路", "1"});
        return g;
    }
    // Plays role 3's talk 1 with reply `choose` to every question (a fresh record each time).
    void play(int choose) {
        for (int line = 1; line <= 9; line += 2) {
            deliverUpTo(3, 1, line);
            user().ChatReplyRecord(3, 1, line, choose);
        }
    }
    void SetUp() override {
        ChatFixture::SetUp();
        user().GetData().gold = 100;
        user().CreateRoleById(2, 1);
        user().CreateRoleById(3, 1);
        user().GetCharaById(2)->TalkList.clear();
    }
};

TEST_F(StoryRoutes, RepliesMoveFavourAndMarkedAnswersAreKept) {
    auto& replies = listen<events::PlayerTalkReply>();
    deliverUpTo(3, 1, 1);
    user().ChatReplyRecord(3, 1, 1, 0);
    EXPECT_EQ(user().GetCharaById(3)->Favour, 2);
    EXPECT_EQ(user().GetData().choices.at("q1"), "甲");
    ASSERT_FALSE(replies.empty());
    EXPECT_EQ(replies.back().favour, 2);
    // The line after follows the answer; an untagged reply is kept by its position.
    const TalkList& line3 = data->getRoleTalkById(3, 1)->talk_list[3];
    EXPECT_EQ(user().LineText(line3), "你说了甲");
    user().ResetTalkRecord(3, 1);
    EXPECT_EQ(user().GetCharaById(3)->Favour, 0) << "the lost attempt's favour goes back with it";
    deliverUpTo(3, 1, 1);
    user().ChatReplyRecord(3, 1, 1, 2);
    EXPECT_EQ(user().GetData().choices.at("q1"), "2");
    EXPECT_EQ(user().LineText(line3), "问题3");
    EXPECT_EQ(user().GetCharaById(3)->Favour, -2);
}

TEST_F(StoryRoutes, AWinFollowsTheRouteReachesTheEndingAndTheStoryBeginsAgain) {
    auto& replies = listen<events::PlayerTalkReply>();
    auto& again = listen<events::StoryBegunAgain>();
    EXPECT_FALSE(user().BeginStoryAgain()) << "no ending reached yet";
    user().GetTalkById(1, 1)->MaxLover = 50;  // role 1 is free: its talk 1 is won
    play(0);
    ASSERT_FALSE(replies.empty());
    EXPECT_TRUE(replies.back().won);
    EXPECT_EQ(replies.back().ending, 1);
    EXPECT_EQ(user().GetEndingsReached(), std::vector<int>{1});
    EXPECT_NE(user().GetTalkById(2, 1), nullptr) << "the branch for the answer given started";
    EXPECT_EQ(user().GetCharaById(1)->CurTalkId, 2) << "the side talk opened at a high favour";
    EXPECT_EQ(user().FinishedTalks(3), std::vector<int>{1});

    user().GetData().gold = 77;
    ASSERT_TRUE(user().BeginStoryAgain());
    ASSERT_EQ(again.size(), 1u);
    const UserRunData& d = user().GetData();
    EXPECT_EQ(d.endings, std::vector<int>{1}) << "the collection of endings stays";
    EXPECT_EQ(d.gold, 77);
    EXPECT_TRUE(d.choices.empty());
    ASSERT_EQ(d.RoleList.size(), 1u);
    EXPECT_EQ(d.RoleList[0].RoleId, 1);
    EXPECT_EQ(d.RoleList[0].CurTalkId, 1);
    EXPECT_EQ(d.playerLevel, 1);
}

TEST_F(StoryRoutes, WithoutTheAnswerTheRouteKeepsItsOwnNextTalk) {
    play(1);
    EXPECT_EQ(user().GetTalkById(2, 1), nullptr);
    EXPECT_EQ(user().GetCharaById(1)->CurTalkId, 1) << "five fair replies make a favour of 5: the side talk at 6 stays shut";
    EXPECT_EQ(user().GetEndingsReached(), std::vector<int>{1});
}

TEST_F(StoryRoutes, RepairHoldsFavourEndingsAndAnswersToSaneValues) {
    UserRunData d = user().GetData();
    d.RoleList[0].Favour = 5000;
    d.endings = {1, 1, 9, -3};
    for (std::size_t i = 0; i <= UserData::kMaxChoices; ++i) d.choices[std::to_string(i)] = "x";
    std::vector<std::string> fixes;
    user().Repair(d, fixes);
    EXPECT_EQ(d.RoleList[0].Favour, story::kFavourLimit);
    EXPECT_EQ(d.endings, std::vector<int>{1});
    EXPECT_TRUE(d.choices.empty());
    EXPECT_GE(fixes.size(), 5u);
}

}  // namespace

namespace {

// A record from before the routes: role 3's talk 1 was won (with the answer its branch asks)
// but the branch's talk never started. Loading it again starts that talk; a record whose talk
// is still in progress is left alone.
TEST_F(StoryRoutes, ALoadedRecordGoesOnToTheTalkItsRouteLeadsTo) {
    TalkListData* won = user().GetTalkById(3, 1);
    won->MaxLover = 40;
    user().GetData().choices["q1"] = "甲";
    user().GetCharaById(2)->TalkList.clear();  // role 2: nothing started
    user().InitData(false);
    EXPECT_NE(user().GetTalkById(2, 1), nullptr);
    EXPECT_EQ(user().GetCharaById(2)->CurTalkId, 1);

    user().GetCharaById(2)->TalkList.clear();
    won->MaxLover = 0;  // not won yet
    user().InitData(false);
    EXPECT_EQ(user().GetTalkById(2, 1), nullptr);
}

}  // namespace

namespace {

// A side talk never takes the place of a talk its role is still in: role 1's talk 1 is left
// unfinished, so the favour that opens its talk 2 changes nothing.
TEST_F(StoryRoutes, ASideTalkWaitsWhileItsRoleIsInATalk) {
    ASSERT_EQ(user().GetTalkById(1, 1)->MaxLover, 0);
    play(0);
    EXPECT_EQ(user().GetCharaById(1)->CurTalkId, 1);
    EXPECT_EQ(user().GetTalkById(1, 2), nullptr);
}

}  // namespace
