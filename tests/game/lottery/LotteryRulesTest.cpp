#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "game/datas/LotteryRules.h"

namespace {

using namespace lottery;

TEST(LotteryRules, ProbabilitiesAddUpToOneInSinglePrecision) {
    for (const auto* table : {&kGoldSegments, &kCoinSegments}) {
        float total = 0;
        for (const auto& s : *table) total += s.probability;
        EXPECT_EQ(total, 1.0f);
    }
}

TEST(LotteryRules, CumulativeWalkAtItsEdges) {
    struct Case {
        float r;
        int gold, coin;
    };
    // r = 0 takes the first segment, r = 1 the last; a running total equal to r takes that segment.
    const Case cases[] = {
        {0.0f, 0, 0}, {1.0f, 5, 5}, {0.10f, 0, 0}, {0.1001f, 1, 1}, {0.25f, 1, 1},
        {0.45f, 2, 3}, {0.455f, 3, 3}, {0.46f, 4, 3}, {0.71f, 4, 3}, {0.7199f, 4, 4}, {0.7201f, 4, 5}, {0.905f, 5, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cumulativeWalk(kGoldSegments, c.r), c.gold) << c.r;
        EXPECT_EQ(cumulativeWalk(kCoinSegments, c.r), c.coin) << c.r;
    }
    // Beyond every running total (not reachable with r in [0, 1]) the walk falls back to 0.
    EXPECT_EQ(cumulativeWalk(kGoldSegments, 1.5f), 0);
}

TEST(LotteryRules, ThirdGoldSpinAfterAResetAlwaysPaysBackground15) {
    for (float r : {0.0f, 0.3f, 0.99f, 1.0f}) {
        EXPECT_EQ(selectGoldSegment(3, r), 3) << r;
        EXPECT_EQ(kGoldItem[static_cast<std::size_t>(selectGoldSegment(3, r))], 5);
    }
    EXPECT_EQ(selectGoldSegment(1, 0.0f), 0);
    EXPECT_EQ(selectGoldSegment(2, 1.0f), 5);
    EXPECT_EQ(selectGoldSegment(4, 0.5f), 4);
}

TEST(LotteryRules, CoinDrawFixedFourthSpinThenMultiplierThenWalk) {
    struct Case {
        int count2, times;
        float r;
        int segment;
    };
    const Case cases[] = {
        {3, 1, 0.0f, 2}, {3, 3, 0.7f, 2},               // the fourth spin ever: lions, multiplier or not
        {0, 2, 0.5f, 0}, {0, 2, 0.4999f, 3}, {5, 3, 1.0f, 0}, {5, 3, 0.0f, 3},  // a multiplier waits
        {0, 1, 0.0f, 0}, {0, 1, 0.2f, 1}, {4, 1, 0.75f, 5}, {2, 1, 0.405f, 2},  // the walk
    };
    for (const Case& c : cases)
        EXPECT_EQ(selectCoinSegment(c.count2, c.times, c.r), c.segment) << c.count2 << " " << c.times << " " << c.r;
}

TEST(LotteryRules, EveryTurnEndsWithTheDrawnSegmentUnderThePointer) {
    for (const auto& seg : kGoldSegments) {
        for (float current : {0.0f, 90.0f, 359.9f, -75.0f, -1815.0f, 720.5f}) {
            const float from = spinStartAngle(current);
            const float to = spinEndAngle(seg.angle);
            EXPECT_GE(from, 0.0f);
            EXPECT_LT(from, 360.0f);
            EXPECT_GT(from - to, 5 * 360.0f) << "more than five turns, clockwise";
            // The segment's centre, at seg.angle on the wheel, sits at 0 (the pointer) at rest.
            float rest = std::fmod(to + seg.angle, 360.0f);
            EXPECT_NEAR(rest, 0.0f, 1e-3f);
            float shown = std::fmod(to, 360.0f);
            if (shown < 0) shown += 360.0f;
            EXPECT_NEAR(shown, std::fmod(360.0f - seg.angle, 360.0f), 1e-3f);
        }
    }
}

TEST(LotteryRules, MilestoneStates) {
    EXPECT_EQ(milestoneState(0, 3, false), Milestone::Locked);
    EXPECT_EQ(milestoneState(0, 4, false), Milestone::Claimable);
    EXPECT_EQ(milestoneState(0, 4, true), Milestone::Claimed);
    EXPECT_EQ(milestoneState(3, 12, false), Milestone::Locked);
    EXPECT_EQ(milestoneState(3, 13, false), Milestone::Claimable);
    // A chest claimed before the day's reset of the count stays claimed.
    EXPECT_EQ(milestoneState(1, 0, true), Milestone::Claimed);
    EXPECT_EQ(milestoneState(4, 99, false), Milestone::Locked);
    EXPECT_EQ(milestoneState(-1, 99, false), Milestone::Locked);
}

// Over many draws each segment turns up about as often as its probability says.
TEST(LotteryRules, DrawSharesFollowTheTables) {
    constexpr int kDraws = 100000;
    eng::Random::seed(20261223);
    auto unit = [] { return eng::Random::value(); };
    std::array<int, kSegments> gold{}, coin{};
    for (int i = 0; i < kDraws; ++i) {
        ++gold[static_cast<std::size_t>(selectGoldSegment(1, unit()))];
        ++coin[static_cast<std::size_t>(selectCoinSegment(0, 1, unit()))];
    }
    for (int s = 0; s < kSegments; ++s) {
        const auto k = static_cast<std::size_t>(s);
        EXPECT_NEAR(gold[k] / double(kDraws), kGoldSegments[k].probability, 0.005) << "gold " << s;
        EXPECT_NEAR(coin[k] / double(kDraws), kCoinSegments[k].probability, 0.005) << "coin " << s;
    }
}

}  // namespace
