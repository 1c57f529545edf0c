#pragma once
// The rules of the two prize wheels: the segment tables, the draws, the turn that brings the
// drawn segment under the pointer, and the milestone chests of the gold wheel. Pure functions:
// the wheels' screens roll the random number and pass it in, so every rule can be tested.
#include <array>

namespace lottery {

constexpr int kSegments = 6;

struct Segment {
    float probability;
    float angle;  // degrees of the segment's centre, counter-clockwise from the pointer
};

// Gold wheel: 45, 32, 16 gold, background 15, 8 gold, background 16.
constexpr std::array<Segment, kSegments> kGoldSegments{{
    {0.10f, 15}, {0.15f, 65}, {0.20f, 135}, {0.01f, 190}, {0.44f, 255}, {0.10f, 315}}};
constexpr std::array<int, kSegments> kGoldPrize{45, 32, 16, 0, 8, 0};  // 0: a background
constexpr std::array<int, kSegments> kGoldItem{0, 0, 0, 5, 0, 6};      // GetItem reward id

// Coin wheel: 80 coins, double, the lions, 50 coins, the duck, triple.
constexpr std::array<Segment, kSegments> kCoinSegments{{
    {0.10f, 15}, {0.30f, 65}, {0.01f, 135}, {0.30f, 190}, {0.01f, 255}, {0.28f, 315}}};
constexpr std::array<int, kSegments> kCoinPrize{80, 0, 0, 50, 0, 0};  // times the multiplier
constexpr std::array<int, kSegments> kCoinMultiplier{0, 2, 0, 0, 0, 3};
constexpr std::array<int, kSegments> kCoinItem{0, 0, 2, 0, 1, 0};

// The gold wheel's chests: the spin count each needs and the gold it pays.
constexpr int kMilestones = 4;
constexpr std::array<int, kMilestones> kMilestoneCounts{4, 7, 10, 13};
constexpr std::array<int, kMilestones> kMilestoneGold{15, 30, 45, 60};

// The fixed spins: the third gold spin after a reset pays background 15, the fourth coin
// spin ever pays the lions.
constexpr int kFixedGoldCount = 3;
constexpr int kFixedGoldSegment = 3;
constexpr int kFixedCoinCount2 = 3;
constexpr int kFixedCoinSegment = 2;

// The first segment whose running total of probabilities reaches r (r in [0, 1]); 0 if none.
int cumulativeWalk(const std::array<Segment, kSegments>& table, float r);

// Gold wheel; `count` is the spin count already raised for this spin.
int selectGoldSegment(int count, float r);

// Coin wheel; `count2` is the spin count before this spin, `times` the waiting multiplier.
// While a multiplier waits only the two coin segments can be drawn.
int selectCoinSegment(int count2, int times, float r);

// Whether a segment needs no random number (the fixed spins); the wheels skip the roll then.
bool goldSpinIsFixed(int count);
bool coinSpinIsFixed(int count2);

// The turn of a spin: from the wheel's current angle, read in [0, 360), clockwise to
// -(a + 1800), so the wheel rests at -a with the segment under the pointer.
float spinStartAngle(float currentRotation);
float spinEndAngle(float segmentAngle);

// A claimed chest stays claimed; otherwise it can be claimed once the count reaches its threshold.
enum class Milestone { Locked, Claimable, Claimed };
Milestone milestoneState(int index, int count, bool claimed);

// What the player already owns among the wheels' special prizes.
struct Owned {
    bool map15 = false, map16 = false;  // the gold wheel's two backgrounds
    bool duck = false, lion = false;    // the coin wheel's two animals
};

// What a drawn segment pays. A special prize already owned pays kOwnedGold gold instead.
struct Prize {
    int seq = 0;         // the prize's number in the lottery record, 0: nothing was drawn
    int segment = -1;    // the segment the wheel comes to rest on (-1 for a chest)
    int gold = 0;
    int coins = 0;
    int map = 0;         // background granted
    int animal = 0;      // 1 the duck, 2 the lions
    int item = 0;        // the GetItem reward shown for a special segment, 0: none
    bool itemNew = false;
    int multiplier = 0;  // the coin wheel's x2 or x3 for the next coin prize
};
constexpr int kOwnedGold = 2;

Prize goldPrize(int segment, const Owned& owned);
// `times` is the multiplier waiting for this spin (1 for none).
Prize coinPrize(int segment, int times, const Owned& owned);

}  // namespace lottery
