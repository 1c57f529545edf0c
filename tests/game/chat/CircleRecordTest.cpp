/*
 * Checks how posts, likes and answers of the friends' circle enter the player record, and that
 * repeated or invalid calls leave it as it was. Changes go through user(), while the results are
 * mostly read through stored(), which loads a new UserData, so a change that was made in memory
 * but not saved fails the test.
 */
#include <gtest/gtest.h>

#include "game/config/Events.h"
#include "tests/game/chat/ChatFixture.h"

namespace {

class CircleRecord : public chattest::ChatFixture {
protected:
    // The player record as stored, read afresh.
    static UserRunData stored() {
        UserData fresh;
        return fresh.GetData();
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
    // Copied, because the record returned by stored() is gone at the end of this statement.
    const ::TalkRecord rec = *stored().friendData.FriendList[0].TalkRecord;
    EXPECT_EQ(rec.Choose, 1) << "the second answer changed nothing";
    EXPECT_TRUE(rec.give_me);
    // Posts that do not exist and answers that are not answers change nothing.
    user().FriendReplayRecord(5, 0);
    user().FriendLikeRecord(5);
    user().AddFriendTalk(3, 1);
    user().FriendReplayRecord(1, 100);
    user().FriendReplayRecord(1, -1);
    EXPECT_EQ(stored().friendData.FriendList[1].TalkRecord->Choose, 100);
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
