/*
 * Turns a spin count and a random number into a segment, and a segment into a prize, without
 * touching any record. The fixed spins are tested before the random number is used, and ownership
 * decides whether a special segment grants its item or gold.
 */
#include "game/datas/LotteryRules.h"

#include <cmath>

namespace lottery {

// With r = 0.5 on the gold table the totals run 0.10, 0.25, 0.45, 0.46, 0.90, so index 4 is drawn.
int cumulativeWalk(const std::array<Segment, kSegments>& table, float r) {
    float total = 0;
    for (int i = 0; i < kSegments; ++i) {
        total += table[static_cast<std::size_t>(i)].probability;
        if (total >= r) return i;
    }
    return 0;
}

bool goldSpinIsFixed(int count) { return count == kFixedGoldCount; }
bool coinSpinIsFixed(int count2) { return count2 == kFixedCoinCount2; }

int selectGoldSegment(int count, float r) {
    if (goldSpinIsFixed(count)) return kFixedGoldSegment;
    return cumulativeWalk(kGoldSegments, r);
}

int selectCoinSegment(int count2, int times, float r) {
    if (coinSpinIsFixed(count2)) return kFixedCoinSegment;
    // Index 0 pays 80 coins and index 3 pays 50, so a waiting multiplier meets a coin prize,
    // unless the fixed spin above comes first.
    if (times > 1) return r >= 0.5f ? 0 : 3;
    return cumulativeWalk(kCoinSegments, r);
}

float spinStartAngle(float currentRotation) {
    // fmod keeps the sign: a wheel resting at -1815 gives -15, which becomes 345.
    float a = std::fmod(currentRotation, 360.0f);
    if (a < 0) a += 360.0f;
    return a;
}

// The 1800 degrees are five full turns, so they do not change where the wheel rests.
float spinEndAngle(float segmentAngle) { return -(segmentAngle + 1800.0f); }

Milestone milestoneState(int index, int count, bool claimed) {
    if (index < 0 || index >= kMilestones) return Milestone::Locked;
    if (claimed) return Milestone::Claimed;  // claimed for good, also after the count's reset
    if (count < kMilestoneCounts[static_cast<std::size_t>(index)]) return Milestone::Locked;
    return Milestone::Claimable;
}

Prize goldPrize(int segment, const Owned& owned) {
    Prize p;
    if (segment < 0 || segment >= kSegments) return p;
    p.segment = segment;
    const auto k = static_cast<std::size_t>(segment);
    if (kGoldPrize[k] > 0) {
        p.gold = kGoldPrize[k];
        return p;
    }
    p.item = kGoldItem[k];
    const int map = p.item == 5 ? 15 : 16;
    p.itemNew = !(map == 15 ? owned.map15 : owned.map16);
    if (p.itemNew) p.map = map;
    else p.gold = kOwnedGold;
    return p;
}

Prize coinPrize(int segment, int times, const Owned& owned) {
    Prize p;
    if (segment < 0 || segment >= kSegments) return p;
    p.segment = segment;
    const auto k = static_cast<std::size_t>(segment);
    if (kCoinPrize[k] > 0) {
        // Only coins are multiplied: 80 with a waiting 3 pays 240.
        p.coins = kCoinPrize[k] * (times > 1 ? times : 1);
        return p;
    }
    if (kCoinMultiplier[k] > 0) {
        p.multiplier = kCoinMultiplier[k];
        return p;
    }
    p.item = kCoinItem[k];
    p.itemNew = !(p.item == 2 ? owned.lion : owned.duck);
    if (p.itemNew) p.animal = p.item;
    else p.gold = kOwnedGold;
    return p;
}

}  // namespace lottery
