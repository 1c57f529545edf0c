// The palace circle's feed on a record of many posts: only the posts near the visible part are
// built, every post is reached by scrolling, in order, and a like or an answer is one record
// operation with one save that the post then shows.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "framework/records/ILocalData.h"
#include "framework/widgets/BaseButton.h"
#include "game/datas/ChatRules.h"
#include "game/mgr/TextStrUtils.h"
#include "game/ui/circle/PalaceCircle.h"
#include "tests/game/chat/ChatFixture.h"

namespace {

constexpr int kPosts = 20000;

class CircleFeed : public chattest::ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        for (const char* t : {"PalaceCircle", "circle/TalkItem", "circle/ChooseFrame", "circle/CommentLine", "circle/SelectBtn", "Toast"})
            copyTemplate(t);
    }
    // Every talk of the fixture has one post with two answers.
    GameData config() override {
        GameData g = chattest::fixtureConfig();
        for (RoleCfgData& r : g.RoleCfgData)
            for (TalkContent& t : r.role_talk_list) {
                FriendTalkList post;
                post.id = std::stoi(r.id);
                post.talk = "帖" + r.id;
                post.give_content = "春桃";
                post.choose_list = {chattest::reply("甲", 0), chattest::reply("乙", 0)};
                t.friend_talk_list = {post};
            }
        return g;
    }
    // `n` posts in memory, as a long record loads (the load-time cap is the repair's, tested apart).
    void fillPosts(int n) {
        auto& list = user().GetFriendTalkList();
        for (int i = 0; i < n; ++i) {
            FriendTalk p;
            p.RoleId = 1 + i % 3;
            p.Talk_id = 1;
            p.TalkRecord = ::TalkRecord{0, chat::kPostNotAnswered, 1709805600 - i, 0, false};
            list.push_back(p);
        }
    }
    PalaceCircle* openCircle() {
        vm->OpenView(VID::PalaceCircle, VID::UINone, fw::Args{});
        frames(8);
        return dynamic_cast<PalaceCircle*>(vm->openView(static_cast<int>(VID::PalaceCircle)));
    }
    static std::string text(eng::Node* n, const char* path) {
        eng::Node* t = n ? n->find(path) : nullptr;
        auto* l = t ? t->getComponent<eng::Text>() : nullptr;
        return l ? l->text : "<none>";
    }
    static void tap(eng::Node* n) {
        auto* b = n ? n->getComponent<fw::BaseButton>() : nullptr;
        ASSERT_TRUE(b);
        b->click();
    }
};

TEST_F(CircleFeed, ManyPostsBuildOnlyAScreenfulAndScrollingReachesEachInOrder) {
    fillPosts(kPosts);
    PalaceCircle* v = openCircle();
    ASSERT_TRUE(v);
    const WindowedRows& rows = v->rows();
    ASSERT_EQ(rows.rowCount(), kPosts);
    eng::Node* content = v->talk_view_content.get();
    eng::Node* viewport = content->parent();
    EXPECT_LT(rows.endBuilt() - rows.firstBuilt(), 40) << "a screenful, not the whole feed";
    EXPECT_LT(content->childCount(), 60);
    // The feed is as tall as all its posts: each at least the template's height.
    EXPECT_GT(content->size().y, kPosts * 100.0f);
    EXPECT_EQ(rows.firstBuilt(), 0);
    EXPECT_EQ(rows.node(0)->name(), "talk0");
    EXPECT_EQ(text(rows.node(0), "baseLayout/baseinfo/label_content"), "帖" + std::to_string(1 + (kPosts - 1) % 3)) << "newest first";

    // Down through the feed in big steps: the built posts are consecutive, named by their row,
    // each showing its own post.
    const float step = content->size().y / 7;
    for (int s = 1; s <= 7; ++s) {
        content->anchoredPosition.y = std::min(step * static_cast<float>(s), content->size().y - viewport->size().y);
        frames(2);
        ASSERT_GT(rows.endBuilt(), rows.firstBuilt());
        ASSERT_LT(rows.endBuilt() - rows.firstBuilt(), 40);
        for (int r = rows.firstBuilt(); r < rows.endBuilt(); ++r) {
            eng::Node* post = rows.node(r);
            ASSERT_TRUE(post) << "row " << r;
            ASSERT_EQ(post->name(), "talk" + std::to_string(r));
            const int index = v->shownPosts()[static_cast<std::size_t>(r)];
            ASSERT_EQ(index, kPosts - 1 - r);
            ASSERT_EQ(text(post, "baseLayout/baseinfo/label_content"), "帖" + std::to_string(1 + index % 3));
        }
    }
    EXPECT_EQ(rows.endBuilt(), kPosts) << "the last post was reached";
}

TEST_F(CircleFeed, ALikeAndAnAnswerEachPayInTheSaveThatStoresThemAndThePostShowsIt) {
    fillPosts(3);
    PalaceCircle* v = openCircle();
    ASSERT_TRUE(v);
    eng::Node* post = v->rows().node(0);  // the newest post: index 2
    ASSERT_TRUE(post);
    const int gold = user().GetGold();
    long writes = fw::LocalDataStore::recordWrites();
    tap(post->find("talk_dontai/zancomment/zanBtn"));
    EXPECT_EQ(fw::LocalDataStore::recordWrites() - writes, 1) << "the flag and the gold in one save";
    const std::string me = TextStrUtils::GetString(PalaceCircle::kMeText);
    EXPECT_EQ(text(post, "talk_dontai/zanbg/zantext"), "春桃，" + me);
    {
        UserData stored;
        EXPECT_EQ(stored.GetData().gold, gold + PalaceCircle::kRewardGold);
        EXPECT_TRUE(stored.GetData().friendData.FriendList[2].TalkRecord->give_me);
    }
    writes = fw::LocalDataStore::recordWrites();
    tap(post->find("talk_dontai/zancomment/zanBtn"));
    EXPECT_EQ(fw::LocalDataStore::recordWrites(), writes) << "a second like changes nothing";
    EXPECT_EQ(user().GetGold(), gold + PalaceCircle::kRewardGold);

    tap(post->find("talk_dontai/zancomment/commentBtn"));
    eng::Node* panel = v->node()->find("choose_talk0");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->activeSelf());
    writes = fw::LocalDataStore::recordWrites();
    tap(panel->find("chooselayout/buttons/selectbtn1"));
    EXPECT_EQ(fw::LocalDataStore::recordWrites() - writes, 1);
    EXPECT_FALSE(panel->activeSelf());
    UserData stored;
    EXPECT_EQ(stored.GetData().gold, gold + 2 * PalaceCircle::kRewardGold);
    EXPECT_EQ(stored.GetData().friendData.FriendList[2].TalkRecord->Choose, 1);
    eng::Node* comments = post->find("talk_dontai/commentbg");
    ASSERT_TRUE(comments && comments->childCount() > 0);
    auto* last = comments->child(comments->childCount() - 1)->getComponent<eng::Text>();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->text, me + ":乙");
    // An answer the post does not offer is refused by the record itself.
    EXPECT_FALSE(user().FriendReplayRecord(1, 2));
    EXPECT_EQ(user().GetGold(), gold + 2 * PalaceCircle::kRewardGold);
}

}  // namespace
