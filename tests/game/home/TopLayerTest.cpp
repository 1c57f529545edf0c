// The top bar: the 15-share split of flying gold, the counter's lag behind the record and its
// reset from it, the counter's place as views open and close, and the five online rewards a day.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "framework/widgets/BaseButton.h"
#include "game/config/Events.h"
#include "game/ui/home/widgets/ButtonRotate.h"
#include "tests/game/home/HomeFixture.h"

namespace {

TEST(GoldShares, FourteenEqualSharesAndTheRestOnTheLastPiece) {
    struct Case { int amount, each, last; };
    for (const Case c : {Case{7, 0, 7}, Case{100, 6, 16}, Case{15, 1, 1}, Case{0, 0, 0}, Case{29, 1, 15}}) {
        const auto shares = TopLayer::SplitShares(c.amount);
        int sum = 0;
        for (int i = 0; i < TopLayer::kPieces - 1; ++i) EXPECT_EQ(shares[static_cast<size_t>(i)], c.each) << c.amount;
        EXPECT_EQ(shares.back(), c.last) << c.amount;
        for (int s : shares) sum += s;
        EXPECT_EQ(sum, c.amount);
    }
}

class TopLayerTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        if (IsSkipped()) return;
        // Signed in today, so the sign-in check opens nothing.
        user().SetSignData(1);
        top = open<TopLayer>(VID::TopLayer);
        ASSERT_NE(top, nullptr);
    }
    std::string timeText() { return top->onLineTimeText.get()->getComponent<eng::Text>()->text; }
    void claim() { top->btnOnLineReward.get()->getComponent<fw::BaseButton>()->click(); }
    TopLayer* top = nullptr;
};

TEST_F(TopLayerTest, SevenGoldRisesOnlyWhenTheLastPieceLandsAndChimesOnce) {
    const int before = user().GetGold();
    EXPECT_EQ(top->shownGold(), before);
    user().AddGold(7);
    EXPECT_EQ(top->flyingCount(), 15);
    pass(0.5);
    EXPECT_EQ(top->shownGold(), before) << "the first 14 pieces carry nothing";
    pass(1.5);
    EXPECT_EQ(top->flyingCount(), 0);
    EXPECT_EQ(top->shownGold(), before + 7);
    EXPECT_EQ(top->_curTeTargetGoldNum, before + 7);
    EXPECT_EQ(played("goldget"), 1);
    // The pieces went back to their pool.
    EXPECT_EQ(fw::NodePoolManager::Instance()->pool(fw::NodePoolName::Gold)->idleCount(), 11);
}

TEST_F(TopLayerTest, CounterLagsWhilePiecesFlyAndASpendResetsItFromTheRecord) {
    const int before = user().GetGold();
    user().AddGold(100);
    pass(0.3);
    EXPECT_LT(top->shownGold(), before + 100) << "the counter lags behind the record mid-flight";
    EXPECT_EQ(user().GetGold(), before + 100);
    ASSERT_TRUE(user().SubGold(10));
    pass(0.6);  // the count-up of the spend; pieces still in the air
    EXPECT_EQ(top->_curTeTargetGoldNum, before + 90);
    pass(2);
    // Pieces that land after the reset add their share on top of it: the display runs ahead
    // until the next reset from the record.
    fw::ObserverMgr::Instance()->DispatchEvent(events::UpdateDiamond{before + 90});
    EXPECT_EQ(top->shownGold(), before + 90);
    fw::ObserverMgr::Instance()->DispatchEvent(events::UpdateDiamond{3});
    EXPECT_EQ(top->shownGold(), 3);
}

TEST_F(TopLayerTest, CounterHidesInThePalaceAndMovesForTheMainMenu) {
    eng::Node* counter = top->btnGoldRect.get();
    auto* bus = fw::ObserverMgr::Instance();
    auto opened = [bus](VID vid) { bus->DispatchEvent(events::ViewOpened{static_cast<int>(vid)}); };
    // A closer names itself in its close list; a close that names nobody moves nothing.
    auto closed = [bus](VID vid) { bus->DispatchEvent(events::ViewClosed{static_cast<int>(vid), fw::Args{vid}}); };
    opened(VID::BuildPalace);
    EXPECT_FALSE(counter->activeSelf());
    bus->DispatchEvent(events::ViewClosed{static_cast<int>(VID::BuildPalace), fw::Args{}});
    EXPECT_FALSE(counter->activeSelf());
    closed(VID::BuildPalace);
    EXPECT_TRUE(counter->activeSelf());
    opened(VID::MainMenu);
    EXPECT_EQ(counter->anchoredPosition, top->_gamePos);
    EXPECT_TRUE(top->_isGameUIOpen);
    closed(VID::MainMenu);
    EXPECT_EQ(counter->anchoredPosition, top->_homePos);
    EXPECT_FALSE(top->_isGameUIOpen);
}

TEST_F(TopLayerTest, RewardIsClaimableOnlyAfterItsWaitAndPaysItsGold) {
    // Level 1: 5 gold after 2 minutes.
    EXPECT_EQ(timeText(), "02:00后可领取");
    EXPECT_EQ(top->btnOnLineReward.get()->find("icon/num")->getComponent<eng::Text>()->text, "x5");
    pass(60);
    EXPECT_EQ(timeText(), "01:00后可领取");
    const int before = user().GetGold();
    claim();
    EXPECT_EQ(onlineData().GetOnlineLevel(), 1) << "a press before the end of the wait does nothing";
    EXPECT_EQ(user().GetGold(), before);
    pass(61);
    EXPECT_EQ(timeText(), "点击领取");
    EXPECT_TRUE(top->isGetReward);
    claim();
    EXPECT_EQ(onlineData().GetOnlineLevel(), 2);
    EXPECT_EQ(user().GetGold(), before + 5);
    EXPECT_EQ(timeText(), "05:00后可领取") << "the next wait starts at the claim";
}

TEST_F(TopLayerTest, AfterTheFifthClaimTheButtonIsGoneAndANewDayStartsAgain) {
    const int before = user().GetGold();
    for (int minutes : {2, 5, 10, 20, 30}) {
        pass(minutes * 60 + 1);
        claim();
    }
    EXPECT_EQ(onlineData().GetOnlineLevel(), 6);
    EXPECT_EQ(user().GetGold(), before + 5 + 8 + 10 + 15 + 20);
    EXPECT_FALSE(top->btnOnLineReward.get()->activeSelf());
    claim();  // a stray press once all are paid gives nothing
    EXPECT_EQ(onlineData().GetOnlineLevel(), 6);
    EXPECT_EQ(user().GetGold(), before + 58);

    // The same day's next start keeps the level; the next local day's first start resets it.
    onlineData().InitData(false);
    EXPECT_EQ(onlineData().GetOnlineLevel(), 6);
    clockPtr->advance(24 * 3600);
    onlineData().InitData(false);
    EXPECT_EQ(onlineData().GetOnlineLevel(), 1);
}

TEST_F(TopLayerTest, HiddenButtonGroupStopsItsWiggleAndShowsItAgain) {
    auto* rot = top->buttonRotate.get();
    ASSERT_NE(rot, nullptr);
    fw::ObserverMgr::Instance()->DispatchEvent(events::DisplayObject{false});
    EXPECT_FALSE(top->_displayGb.get()->activeSelf());
    EXPECT_FALSE(rot->isPlaying());
    fw::ObserverMgr::Instance()->DispatchEvent(events::DisplayObject{true});
    EXPECT_TRUE(top->_displayGb.get()->activeSelf());
    EXPECT_TRUE(rot->isPlaying());
}

TEST_F(TopLayerTest, CoinsWonLeaveTheGoldCounterAlone) {
    const int before = user().GetGold();
    user().AddCoin(150);
    pass(2);
    EXPECT_EQ(top->flyingCount(), 0);
    EXPECT_EQ(top->shownGold(), before) << "the counter shows gold; coins are the palace's";
    EXPECT_EQ(user().GetGold(), before);
    EXPECT_EQ(user().GetCoin(), 150);
}

TEST_F(TopLayerTest, AnOnlineTimeFarOutOfRangeSaturatesTheWait) {
    // A damaged record's seconds at either end: the wait stops at the ends of its type instead
    // of wrapping round (a wrapped wait would be paid at once, or never).
    for (const std::int64_t stored : {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        onlineData().SetOnlineTimeScend(stored);
        top->UpdateOnlineReward();
        top->UpdateLayer();
        if (stored < 0) {
            EXPECT_EQ(top->onlinetime, std::numeric_limits<std::int64_t>::max());
            EXPECT_FALSE(top->isGetReward);
        } else {
            EXPECT_LT(top->onlinetime, 0);
            EXPECT_TRUE(top->isGetReward);
        }
    }
}

}  // namespace
