#pragma once
// Stored form of the lottery record (key "LotteryData").
#include <array>
#include <string>

#include "framework/records/RecordFields.h"

// The last prize a wheel drew, kept until the player record holds it: a spin or a chest is
// stored here first and paid into the player record second (UserData::PayWheelPrize), and a
// start that finds `seq` above the player record's `wheelPaid` pays it then.
struct LotteryOwed {
    int seq = 0;      // 0: no prize drawn yet
    int gold = 0;
    int coins = 0;
    int map = 0;      // a background granted (owned and equipped), 0: none
    int animal = 0;   // 1 the duck, 2 the lions, 0: none

    PALACE_RECORD_FIELDS(LotteryOwed, seq, gold, coins, map, animal)
};

struct LotteryDataRunData {
    int count = 0;
    int count2 = 0;
    std::string lastSpinDateString;  // UTC "yyyy-MM-dd"
    std::array<bool, 4> lotteryRewards{false, false, false, false};
    LotteryOwed owed;

    PALACE_RECORD_FIELDS(LotteryDataRunData, count, count2, lastSpinDateString, lotteryRewards, owed)
};
