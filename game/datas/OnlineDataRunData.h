#pragma once
// Stored form of the online-reward record (key "OnlineData").
#include <cstdint>
#include <string>

#include "framework/records/RecordFields.h"

struct OnlineDataRunData {
    int onlineLevel = 1;
    std::int64_t onlineTimeScend = 0;
    std::string loginDate;  // local "yyyy-MM-dd " (with the trailing blank)

    PALACE_RECORD_FIELDS(OnlineDataRunData, onlineLevel, onlineTimeScend, loginDate)
};
