// A side talk opened beside the route is never lost when the route reaches its character: the
// route's talk waits until the side talk is won or lost, then starts in the same save.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/records/ILocalData.h"
#include "game/config/RoleState.h"
#include "tests/game/chat/ChatFixture.h"

namespace {

enum class Side { Unplayed, HalfPlayed, Won, Lost };

const char* name(Side s) {
    switch (s) {
    case Side::Unplayed: return "unplayed";
    case Side::HalfPlayed: return "half-played";
    case Side::Won: return "won";
    case Side::Lost: return "lost";
    }
    return "?";
}

// Roles 1 to 14 with talks 1 to 7 each, every talk the fixture's twelve lines (final question on
// line 9) and leading nowhere; role 15's talk 1 is the route, led by each case to the talk it
// reaches.
class SideTalkWait : public chattest::ChatFixture {
protected:
    static constexpr int kRouteRole = 15;

    GameData config() override {
        GameData g = chattest::fixtureConfig();
        const TalkContent plain = g.RoleCfgData[2].role_talk_list[0];
        g.RoleCfgData.clear();
        for (int id = 1; id <= kRouteRole; ++id) {
            RoleCfgData r;
            r.id = r.res_id = std::to_string(id);
            r.name = "人" + std::to_string(id);
            for (int talk = 1; talk <= 7; ++talk) {
                TalkContent t = plain;
                t.talk_id = talk;
                t.create_role = id;  // a won talk of this test creates no other role
                r.role_talk_list.push_back(t);
            }
            g.RoleCfgData.push_back(r);
        }
        return g;
    }
    void SetUp() override {
        ChatFixture::SetUp();
        user().GetData().gold = 1000;
    }
    // Role `role` met afresh, its talk 1 won: free for the side talk `side` to open.
    void meetWithSideTalk(int role, int side) {
        auto& roles = user().GetData().RoleList;
        roles.erase(std::remove_if(roles.begin(), roles.end(), [&](const RoleData& r) { return r.RoleId == role; }), roles.end());
        user().CreateRoleById(role, 1);
        user().GetTalkById(role, 1)->MaxLover = 50;
        user().GetCharaById(role)->State = RoleState::STATE_END;
        user().CreateTalkById(role, side);
    }
    void play(int role, int talk, Side s) {
        if (s == Side::Unplayed) return;
        if (s == Side::HalfPlayed) {
            for (int line = 1; line <= 3; line += 2) {
                deliverUpTo(role, talk, line);
                user().ChatReplyRecord(role, talk, line, 0);
            }
            return;
        }
        answerFinal(role, talk, s == Side::Won);
    }
    void answerFinal(int role, int talk, bool win) {
        deliverUpTo(role, talk, 9);
        user().GetTalkById(role, talk)->Lover = win ? 50 : 0;
        user().ChatReplyRecord(role, talk, 9, win ? 0 : 2);
    }
    // The route's talk won, leading to `role`'s talk `talk`; returns the record writes it took.
    long routeReaches(int role, int talk) {
        if (user().GetCharaById(kRouteRole)) user().ResetTalkRecord(kRouteRole, 1);
        else user().CreateRoleById(kRouteRole, 1);
        TalkContent* route = data->getRoleTalkById(kRouteRole, 1);
        route->goto_role = role;
        route->goto_talkid = talk;
        deliverUpTo(kRouteRole, 1, 9);
        user().GetTalkById(kRouteRole, 1)->Lover = 50;
        const long before = fw::LocalDataStore::recordWrites();
        user().ChatReplyRecord(kRouteRole, 1, 9, 0);
        return fw::LocalDataStore::recordWrites() - before;
    }
    bool started(int role, int talk) {
        const TalkListData* t = user().GetTalkById(role, talk);
        return t && t->TalkId == talk;
    }
    static UserRunData stored() {
        UserData fresh;
        return fresh.GetData();
    }
    static const RoleData* roleIn(const UserRunData& d, int role) {
        for (const RoleData& r : d.RoleList)
            if (r.RoleId == role) return &r;
        return nullptr;
    }
};

TEST_F(SideTalkWait, TheRouteTalkWaitsForAnOpenSideTalkAndStartsWhenItIsOver) {
    struct Pair {
        int role, side, route;
    };
    const Pair pairs[] = {{12, 2, 3}, {9, 4, 3}, {3, 5, 6}, {3, 7, 6}, {1, 7, 5}, {1, 7, 6}, {14, 3, 2}};
    for (const Pair& p : pairs) {
        for (Side s : {Side::Unplayed, Side::HalfPlayed, Side::Won, Side::Lost}) {
            SCOPED_TRACE(std::to_string(p.role) + "/" + std::to_string(p.side) + " " + name(s) + ", then " +
                         std::to_string(p.role) + "/" + std::to_string(p.route));
            meetWithSideTalk(p.role, p.side);
            play(p.role, p.side, s);
            const std::vector<TalkRecordData> sideLines = user().GetTalkById(p.role, p.side)->TalkRecord;
            EXPECT_EQ(routeReaches(p.role, p.route), 1) << "the route's win is one save";

            const UserRunData stillInRecord = stored();  // kept: the role points into it
            const RoleData* stillIn = roleIn(stillInRecord, p.role);
            ASSERT_NE(stillIn, nullptr);
            const bool waits = s == Side::Unplayed || s == Side::HalfPlayed;
            if (waits) {
                EXPECT_EQ(stillIn->CurTalkId, p.side) << "the side talk stays open";
                EXPECT_EQ(stillIn->WaitingTalkId, p.route);
                EXPECT_FALSE(started(p.role, p.route));
                EXPECT_EQ(user().GetTalkById(p.role, p.side)->TalkRecord.size(), sideLines.size()) << "its lines are kept";
                // Finishing the side talk, either way, brings the route's talk in that one save.
                const long before = fw::LocalDataStore::recordWrites();
                answerFinal(p.role, p.side, s == Side::Unplayed);
                EXPECT_EQ(fw::LocalDataStore::recordWrites() - before, 1);
            }
            const UserRunData afterRecord = stored();  // kept: the role points into it
            const RoleData* after = roleIn(afterRecord, p.role);
            ASSERT_NE(after, nullptr);
            EXPECT_EQ(after->CurTalkId, p.route) << "the route goes on";
            EXPECT_EQ(after->WaitingTalkId, 0);
            EXPECT_EQ(after->State, RoleState::Wait_to_replay);
            EXPECT_TRUE(started(p.role, p.route));
            const TalkListData* side = user().GetTalkById(p.role, p.side);
            ASSERT_TRUE(side && side->TalkId == p.side) << "the side talk stays in the role's talks";
            EXPECT_GE(side->TalkRecord.size(), sideLines.size());
        }
    }
}

// Lost with the route's talk waiting: that talk starts at once, so leaving the lost side talk
// never stops the story. Played again, the side talk puts the route's talk back to wait, kept
// as it was, and a win brings it back.
TEST_F(SideTalkWait, ARetriedSideTalkPutsTheRouteTalkBackToWait) {
    meetWithSideTalk(12, 2);
    routeReaches(12, 3);
    answerFinal(12, 2, false);
    ASSERT_EQ(user().GetCharaById(12)->CurTalkId, 3);
    deliverUpTo(12, 3, 1);
    user().ChatReplyRecord(12, 3, 1, 0);
    const std::size_t routeLines = user().GetTalkById(12, 3)->TalkRecord.size();

    user().ResetTalkRecord(12, 2);
    EXPECT_EQ(roleIn(stored(), 12)->CurTalkId, 2);
    EXPECT_EQ(roleIn(stored(), 12)->WaitingTalkId, 3);

    answerFinal(12, 2, true);
    const UserRunData rRecord = stored();  // kept: the role points into it
    const RoleData* r = roleIn(rRecord, 12);
    EXPECT_EQ(r->CurTalkId, 3);
    EXPECT_EQ(r->WaitingTalkId, 0);
    EXPECT_EQ(r->State, RoleState::reply) << "its answered line stands: the role types on";
    EXPECT_EQ(user().GetTalkById(12, 3)->TalkRecord.size(), routeLines);
    EXPECT_EQ(std::count_if(r->TalkList.begin(), r->TalkList.end(), [](const TalkListData& t) { return t.TalkId == 3; }), 1);
}

TEST_F(SideTalkWait, AWaitingTalkTheStoryNoLongerHoldsIsDropped) {
    meetWithSideTalk(9, 4);
    user().GetCharaById(9)->WaitingTalkId = 99;  // a damaged or older story
    answerFinal(9, 4, true);
    const UserRunData rRecord = stored();  // kept: the role points into it
    const RoleData* r = roleIn(rRecord, 9);
    EXPECT_EQ(r->CurTalkId, 4);
    EXPECT_EQ(r->WaitingTalkId, 0);
}

}  // namespace
