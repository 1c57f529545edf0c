#pragma once
// The first date a rank was reached.
#include <string>

#include "framework/records/RecordFields.h"

struct RecollList {
    int Level = 0;
    std::string UpdateTime;  // local date "yyyy-MM-dd " (with the trailing blank)

    PALACE_RECORD_FIELDS(RecollList, Level, UpdateTime)
};
