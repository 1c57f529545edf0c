#pragma once
// Stored form of the lottery record (key "LotteryData").
#include <array>
#include <string>

#include "framework/records/RecordFields.h"

struct LotteryDataRunData {
    int count = 0;
    int count2 = 0;
    std::string lastSpinDateString;  // UTC "yyyy-MM-dd"
    std::array<bool, 4> lotteryRewards{false, false, false, false};

    PALACE_RECORD_FIELDS(LotteryDataRunData, count, count2, lastSpinDateString, lotteryRewards)
};
