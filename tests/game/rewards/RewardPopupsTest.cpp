/*
 * Opens the reward and offer popups from their real templates and uses them as a player would:
 * open with arguments, run frames, click, then read labels, events and balances. Arguments decide
 * what a popup shows, and a click leads to a callback, an event or another view. Closing and
 * opening take further frames, so the tests run time before they ask which views are open. Within
 * one test the player record and the view manager are shared by the cases, so each case sets its
 * own state and closes what it opened.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/Events.h"
#include "game/mgr/TextIds.h"
#include "game/ui/Iaps/AddGolds.h"
#include "game/ui/Iaps/BuyFurniture.h"
#include "game/ui/Iaps/RemoveAdsView.h"
#include "game/ui/popups/Toast.h"
#include "game/ui/popups/GetItem.h"
#include "game/ui/popups/UIGuideReward.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using rewardtest::RewardsFixture;

class RewardPopupsTest : public RewardsFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because it makes the asset folder that the templates are
        // copied into. Views opened by a click, such as IapRewards and Toast, need their templates
        // here as well.
        RewardsFixture::SetUp();
        for (const char* t : {"GetItem", "UIGuideReward", "Iaps/RemoveAds", "Iaps/IapRewards", "Iaps/AddGolds", "Iaps/BuyFurniture", "Toast"})
            copyTemplate(t);
        writeAsset("Assets/Bundles/SFX/yourReward.mp3", "");
    }
};

TEST_F(RewardPopupsTest, GetItemReportsWhetherTheRewardWasNew) {
    struct Case {
        int reward;
        bool ownedBefore;
        bool reported;
    };
    // The reported value is the opposite of ownedBefore: the callback gets true for a reward the
    // player did not have yet.
    const Case cases[] = {{1, true, false}, {1, false, true}, {3, true, false}, {6, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reward);
        user().SetRewardDuck(c.reward == 1 && c.ownedBefore);
        // Ownership of reward 3 shows in map entry 10. Nothing resets it between rows, so a later
        // row that needs reward 3 as new would have to clear it first.
        if (c.reward == 3 && c.ownedBefore) user().SetMapData(10, true, false);
        std::vector<bool> answers;
        fw::ArgsCallback cb = [&answers](const fw::Args& a) { answers.push_back(a.getBool(0)); };
        auto* v = open<GetItem>(VID::GetItem, fw::Args{c.reward, cb});
        ASSERT_NE(v, nullptr);
        frame();
        EXPECT_EQ(v->tipsNode.get()->activeSelf(), c.ownedBefore);
        // Names start after text 224: reward 1 shows text 225 and reward 6 shows text 230.
        EXPECT_EQ(v->name.get()->text, "文" + std::to_string(224 + c.reward));
        click(v->btnOk.get());
        click(v->btnOk.get());
        EXPECT_EQ(answers, std::vector<bool>{c.reported}) << "one answer per popup";
        // One second of frames lets the popup close, so the next row opens a new one with its own
        // callback.
        run(1);
        EXPECT_FALSE(isOpen(VID::GetItem));
    }
}

TEST_F(RewardPopupsTest, GetItemWithoutCallbackOrKnownIdShowsNothingAndCloses) {
    // No reward has id 99, so the name stays empty and the icon has no sprite. The button must
    // still close the popup although there is no callback to answer.
    auto* v = open<GetItem>(VID::GetItem, fw::Args{99});
    ASSERT_NE(v, nullptr);
    frame();
    EXPECT_EQ(v->name.get()->text, "");
    EXPECT_EQ(v->icon.get()->sprite, nullptr);
    click(v->btnOk.get());
    run(1);
    EXPECT_FALSE(isOpen(VID::GetItem));
}

// The popup shows a story step's reward that its step has already paid: confirming pays nothing
// more and tells the palace once.
TEST_F(RewardPopupsTest, GuideRewardShowsWhatWasPaidAndTellsThePalaceOnce) {
    // Both listeners are set before the popup opens, so an event sent while it opens would be
    // counted too. The arguments are coins, then gold.
    auto& rush = listen<events::BigMapRushTask>();
    auto& ani = listen<events::PlayerGoldAni>();
    const int gold = user().GetGold(), coin = user().GetCoin();
    auto* v = open<UIGuideReward>(VID::UIGuideReward, fw::Args{30, 5});
    ASSERT_NE(v, nullptr);
    frame();
    EXPECT_EQ(textAt(v->coinlabel.get()), "x30");
    EXPECT_EQ(textAt(v->goldlabel.get()), "x5");
    click(v->confirmBtn.get());
    click(v->confirmBtn.get());
    // The balances are compared with those read before opening: the amounts in the arguments are
    // for display only.
    EXPECT_EQ(user().GetGold(), gold);
    EXPECT_EQ(user().GetCoin(), coin);
    ASSERT_EQ(rush.size(), 1u);
    EXPECT_TRUE(rush[0].fromGuideReward);
    EXPECT_EQ(ani.size(), 1u);
}

// A step that pays coins only (or gold only) shows that one reward, in the middle of the
// panel: no "x0" beside it.
TEST_F(RewardPopupsTest, GuideRewardShowsOnlyTheRewardsItPays) {
    struct Case { int coin, gold; bool coinShown, goldShown; };
    for (const Case c : {Case{300, 0, true, false}, Case{0, 50, false, true}, Case{1000, 50, true, true}}) {
        SCOPED_TRACE(std::to_string(c.coin) + " coins, " + std::to_string(c.gold) + " gold");
        auto* v = open<UIGuideReward>(VID::UIGuideReward, fw::Args{c.coin, c.gold});
        ASSERT_NE(v, nullptr);
        frame();
        // The parent of each label is checked, since that is the node that is hidden or moved to
        // the middle.
        eng::Node* coin = v->coinlabel.get()->parent();
        eng::Node* gold = v->goldlabel.get()->parent();
        EXPECT_EQ(coin->activeInHierarchy(), c.coinShown);
        EXPECT_EQ(gold->activeInHierarchy(), c.goldShown);
        // The two flags differ when exactly one reward is shown. The other branch stands for both
        // being shown, with coins to the left of gold; a row with neither would not fit it.
        if (c.coinShown != c.goldShown) {
            eng::Node* shown = c.coinShown ? coin : gold;
            EXPECT_FLOAT_EQ(shown->anchoredPosition.x, 0) << "a single reward stands in the middle";
        } else {
            EXPECT_LT(coin->anchoredPosition.x, gold->anchoredPosition.x);
        }
        click(v->confirmBtn.get());
        run(1);
        EXPECT_FALSE(isOpen(VID::UIGuideReward));
    }
}

TEST_F(RewardPopupsTest, GuideRewardWithoutArgumentsShowsAndPaysNothing) {
    const int gold = user().GetGold(), coin = user().GetCoin();
    // No arguments stand for no reward: both labels stay hidden instead of showing zero amounts.
    auto* v = open<UIGuideReward>(VID::UIGuideReward);
    ASSERT_NE(v, nullptr);
    frame();
    EXPECT_FALSE(v->coinlabel.get()->activeInHierarchy());
    EXPECT_FALSE(v->goldlabel.get()->activeInHierarchy());
    click(v->confirmBtn.get());
    EXPECT_EQ(user().GetGold(), gold);
    EXPECT_EQ(user().GetCoin(), coin);
}

TEST_F(RewardPopupsTest, RemoveAdsOfferOpensThePackAndStaysOpen) {
    auto* v = open<RemoveAdsView>(VID::RemoveAds);
    ASSERT_NE(v, nullptr);
    frame();
    click(v->btnGet.get());
    // Half a second is 30 frames, time enough for the pack to open over the offer.
    run(0.5f);
    EXPECT_TRUE(isOpen(VID::IapRewards));
    EXPECT_TRUE(isOpen(VID::RemoveAds));
}

// Nothing is sold in this version: every offer's button is greyed with the note under it, and a
// tap says so in a toast before doing what the offer itself does (nothing, close, the pack).
TEST_F(RewardPopupsTest, OfferButtonsSayNothingIsSoldHere) {
    const std::string note = "文" + std::to_string(TextIds::notSoldHere);
    const struct { VID vid; bool staysOpen; } cases[] = {{VID::AddGolds, true}, {VID::BuyFurniture, false}, {VID::RemoveAds, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.vid));
        // Opening through the shared base type lets one loop serve all three offers; the cast
        // inside open() returns null for a view that isn't an OfferPopup.
        auto* v = open<OfferPopup>(c.vid);
        ASSERT_NE(v, nullptr);
        frame();
        eng::Node* button = v->btnGet.get();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getComponent<eng::Image>()->color, OfferPopup::kNotSoldTint);
        eng::Node* under = button->parent()->findDeep("note");
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(textAt(under), note);
        click(button);
        run(0.5f);
        auto* toast = dynamic_cast<Toast*>(vm->openView(static_cast<int>(VID::Toast)));
        ASSERT_NE(toast, nullptr) << "a tap on the offer button says nothing";
        // The count is asserted before child(0) is used, as a toast without tips has no child to
        // read.
        ASSERT_GT(toast->tipsParent.get()->childCount(), 0);
        EXPECT_EQ(textAt(toast->tipsParent.get()->child(0)->findDeep("label")), note);
        EXPECT_EQ(isOpen(c.vid), c.staysOpen);
        // The views are closed so that the next offer starts alone and child(0) is its own tip.
        // BuyFurniture has closed itself and the pack opens for one offer only, hence the isOpen
        // test.
        for (VID open : {c.vid, VID::IapRewards, VID::Toast})
            if (isOpen(open)) vm->CloseViewById(static_cast<int>(open));
        run(2.5f);
    }
}

}  // namespace
