/*
 * Checks the sign-in calendar by moving the virtual clock to a day of play, opening the view and
 * pressing its button. The view works out on opening which gifts can be claimed, so the clock has
 * to be set first. One press collects every gift that is reached and unclaimed, and the tests
 * follow it through gold, stored sign flags, labels and analytics.
 */
#include <gtest/gtest.h>

#include "game/ui/popups/TipsQueueView.h"
#include "game/ui/signin/SignIn.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using rewardtest::RewardsFixture;

class SignInTest : public RewardsFixture {
protected:
    // A 64-bit value keeps the product in openOnDay in range; 25 days in milliseconds would
    // already overflow 32 bits.
    static constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
    void SetUp() override {
        RewardsFixture::SetUp();
        copyTemplate("SignIn");
        copyTemplate("Toast");
    }
    // Opens the calendar on the n-th day of play (1: the first start).
    SignIn* openOnDay(int day) {
        // Day 1 is the start time itself, so day 4 adds three whole days.
        clockPtr->set(kStartMs + (day - 1) * kDayMs);
        return open<SignIn>(VID::SignIn);
    }
    static std::string label(SignIn* v, int day, const char* child) {
        // Days count from 1 and items from 0.
        return textAt(v->items[static_cast<size_t>(day - 1)].get()->findChild(child));
    }
    static bool shown(SignIn* v, int day, const char* child) {
        return v->items[static_cast<size_t>(day - 1)].get()->findChild(child)->activeSelf();
    }
};

TEST_F(SignInTest, FirstDayOffersTwentyGoldAndShowsLaterDaysAsGiftsOnly) {
    SignIn* v = openOnDay(1);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->items.size(), 5u);
    EXPECT_EQ(v->dayCount, 1);
    EXPECT_EQ(v->canSign, std::vector<int>{1});
    EXPECT_EQ(label(v, 1, "num"), "x20");
    EXPECT_EQ(label(v, 1, "text"), "文15");
    EXPECT_EQ(label(v, 1, "day"), "文147");  // the test table has no {0} to fill
    const char* later[] = {"x45", "x56", "x68", "x86"};
    for (int d = 2; d <= 5; ++d) {
        // Day 2 takes the first entry of the list. A later day shows its amount in "text", where
        // the current day has its own wording and shows the amount in "num".
        EXPECT_EQ(label(v, d, "text"), later[d - 2]) << d;
        EXPECT_FALSE(shown(v, d, "num")) << d;
        EXPECT_FALSE(shown(v, d, "glow")) << d;
    }
}

TEST_F(SignInTest, MissedDaysAreCollectedInOnePressOnDayFour) {
    // Day 1: the game was started but nothing claimed; the next start is on day 4.
    const int before = user().GetGold();
    SignIn* v = openOnDay(4);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->canSign, (std::vector<int>{1, 2, 3, 4}));
    click(v->btnGet.get());
    // The four missed gifts add up: 20 + 45 + 56 + 68 = 189.
    EXPECT_EQ(user().GetGold(), before + 189);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(user().GetSignData(k)) << k;
        EXPECT_EQ(analyticsCount("SignReward" + std::to_string(k)), 1) << k;
        EXPECT_EQ(label(v, k, "text"), "文14") << k;
        EXPECT_TRUE(shown(v, k, "check")) << k;
    }
    EXPECT_FALSE(user().GetSignData(5));
    EXPECT_EQ(analyticsCount("SignReward5"), 0);
    EXPECT_TRUE(v->canSign.empty());
}

TEST_F(SignInTest, OnlyUnclaimedReachedDaysCountAfterAnEarlierClaim) {
    SignIn* v = openOnDay(1);
    ASSERT_NE(v, nullptr);
    click(v->btnGet.get());
    v->CloseView();
    run(1);
    // Gold is read after the first claim, so the 20 of day 1 is not part of the sum expected
    // below.
    const int before = user().GetGold();
    v = openOnDay(4);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->canSign, (std::vector<int>{2, 3, 4}));
    click(v->btnGet.get());
    EXPECT_EQ(user().GetGold(), before + 45 + 56 + 68);
    // Still one event from the first visit: the second press must not report day 1 again.
    EXPECT_EQ(analyticsCount("SignReward1"), 1);
}

TEST_F(SignInTest, SecondPressShowsTheNothingToClaimToast) {
    SignIn* v = openOnDay(2);
    ASSERT_NE(v, nullptr);
    // This press takes days 1 and 2 and leaves nothing, so the next one can only bring up the
    // toast.
    click(v->btnGet.get());
    const int gold = user().GetGold();
    click(v->btnGet.get());
    run(0.2f);
    EXPECT_EQ(user().GetGold(), gold);
    ASSERT_TRUE(isOpen(VID::Toast));
    auto* toast = dynamic_cast<TipsQueueView*>(vm->openView(static_cast<int>(VID::Toast)));
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(textAt(toast->tipsParent.get()->child(0)->findDeep("label")), "文16");
}

// Day 9 lies beyond the five gifts, so the list stops at 5 and does not grow with the day. Nothing
// was claimed before, and one press pays all five, 275 gold.
TEST_F(SignInTest, FromDaySixEveryGiftIsReachable) {
    SignIn* v = openOnDay(9);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->canSign, (std::vector<int>{1, 2, 3, 4, 5}));
    const int before = user().GetGold();
    click(v->btnGet.get());
    EXPECT_EQ(user().GetGold(), before + 20 + 45 + 56 + 68 + 86);
}

}  // namespace
