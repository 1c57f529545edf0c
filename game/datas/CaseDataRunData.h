#pragma once
// Stored form of the mini-game unlock record (key "CaseData").
#include "framework/records/RecordFields.h"

struct CaseDataRunData {
    rec::Dict<bool> lvRecord;  // level number in decimal text -> open

    PALACE_RECORD_FIELDS(CaseDataRunData, lvRecord)
};
