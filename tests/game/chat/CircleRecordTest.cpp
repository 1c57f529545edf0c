#include <gtest/gtest.h>

#include "framework/records/ILocalData.h"
#include "game/config/Events.h"
#include "game/datas/RewardRules.h"
#include "tests/game/chat/ChatFixture.h"

namespace {

class CircleRecord : public chattest::ChatFixture {
protected:
    // Role 2's talk 1 has a post with three answers.
    GameData config() override {
        GameData g = chattest::fixtureConfig();
        FriendTalkList post;
        post.id = 2;
        post.choose_list = {chattest::reply("甲", 0), chattest::reply("乙", 0), chattest::reply("丙", 0)};
        g.RoleCfgData[1].role_talk_list[0].friend_talk_list = {post};
        return g;
    }
    // The player record as stored, read afresh.
    static UserRunData stored() {
        UserData fresh;
        return fresh.GetData();
    }
    void listenAll(std::vector<std::string>& seen) {
        auto* bus = fw::ObserverMgr::Instance();
        bus->AddEventListener(fw::Listener::fromLambda(this, [&seen](const events::UserGoldChanged&) { seen.push_back("gold"); }));
        bus->AddEventListener(fw::Listener::fromLambda(this, [&seen](const events::UpdateFriendTalk& e) {
            seen.push_back(e.answeredNow ? "post answered " + std::to_string(e.choose) : std::string("post liked"));
        }));
    }
};

TEST_F(CircleRecord, APostIsPublishedOncePerTalkWithItsTime) {
    user().SetTrendsCircle(false);
    user().AddFriendTalk(2, 1);
    clockPtr->advance(90);
    user().AddFriendTalk(2, 1);
    user().AddFriendTalk(3, 1);
    // stored() returns by value; binding a reference to a member of that temporary keeps the whole
    // record alive to the end of the test. Going through a function that returns a reference would
    // not.
    const auto& list = stored().friendData.FriendList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].RoleId, 2);
    EXPECT_EQ(list[1].RoleId, 3);
    EXPECT_EQ(list[0].TalkRecord->RoleTime + 90, list[1].TalkRecord->RoleTime) << "the second call kept the first time";
    // 100 stands for a post not yet answered, which is why it is refused as an answer in the next
    // test.
    EXPECT_EQ(list[0].TalkRecord->Choose, 100);
    EXPECT_TRUE(stored().TrendsCircle);
    EXPECT_EQ(user().GetFriendTalkByIndex(2), nullptr) << "an index equal to the count is no post";
    EXPECT_EQ(user().GetFriendTalkByIndex(-1), nullptr);
    ASSERT_NE(user().GetFriendTalkByIndex(1), nullptr);
}

TEST_F(CircleRecord, LikeAndAnswerAreRecordedOnce) {
    user().AddFriendTalk(2, 1);
    user().FriendReplayRecord(0, 1);
    user().FriendReplayRecord(0, 2);
    user().FriendLikeRecord(0);
    user().FriendLikeRecord(0);
    const ::TalkRecord rec = *stored().friendData.FriendList[0].TalkRecord;
    EXPECT_EQ(rec.Choose, 1) << "the second answer changed nothing";
    EXPECT_TRUE(rec.give_me);
    // Posts that do not exist and answers that are not answers change nothing.
    user().FriendReplayRecord(5, 0);
    user().FriendLikeRecord(5);
    user().AddFriendTalk(3, 1);
    user().FriendReplayRecord(1, 100);
    user().FriendReplayRecord(1, -1);
    user().FriendReplayRecord(1, 0);  // role 3's talk has no post in the content: nothing to answer
    EXPECT_EQ(stored().friendData.FriendList[1].TalkRecord->Choose, 100);
    EXPECT_FALSE(user().FriendReplayRecord(0, 3)) << "the post offers three answers";
}

// Each pays its gold in the operation that stores its flag: one save, the gold event after it,
// then the post's own event; refused ones pay and save nothing.
TEST_F(CircleRecord, ALikeAndAnAnswerPayTheirGoldInTheirOneSave) {
    user().AddFriendTalk(2, 1);
    const int gold = user().GetGold();
    std::vector<std::string> seen;
    listenAll(seen);
    long writes = fw::LocalDataStore::recordWrites();
    EXPECT_TRUE(user().FriendLikeRecord(0));
    EXPECT_EQ(fw::LocalDataStore::recordWrites() - writes, 1);
    EXPECT_EQ(stored().gold, gold + rewards::kPostGold);
    EXPECT_TRUE(stored().friendData.FriendList[0].TalkRecord->give_me);
    EXPECT_TRUE(user().FriendReplayRecord(0, 2));
    EXPECT_EQ(fw::LocalDataStore::recordWrites() - writes, 2);
    EXPECT_EQ(stored().gold, gold + 2 * rewards::kPostGold);
    EXPECT_EQ(stored().friendData.FriendList[0].TalkRecord->Choose, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"gold", "post liked", "gold", "post answered 2"}));
    writes = fw::LocalDataStore::recordWrites();
    EXPECT_FALSE(user().FriendLikeRecord(0));
    EXPECT_FALSE(user().FriendReplayRecord(0, 1));
    EXPECT_EQ(fw::LocalDataStore::recordWrites(), writes);
    EXPECT_EQ(user().GetGold(), gold + 2 * rewards::kPostGold);
}

TEST_F(CircleRecord, TalkNumAnnouncesAndSavesOnlyWhenItChanges) {
    auto& nums = listen<events::UpdateFriendTalkNum>();
    user().SetFriendTalkNum(3);
    EXPECT_EQ(nums.size(), 1u);
    EXPECT_EQ(stored().friendData.TalkNum, 3);
    user().SetFriendTalkNum(0);
    EXPECT_EQ(nums.size(), 2u);
    // Already 0: no event and no save (a change made in memory only stays unsaved).
    user().GetData().gold = 777;
    user().SetFriendTalkNum(0);
    EXPECT_EQ(nums.size(), 2u);
    EXPECT_NE(stored().gold, 777);
}

}  // namespace
