#pragma once
// One reply option of a talk line (also the answer options of a circle post).
#include <string>

#include "framework/records/RecordFields.h"

struct ChooseList {
    std::string talk;
    int score = 0;
    int go_to = 0;  // 0-based index of the following line; 0 means the next line

    PALACE_RECORD_FIELDS(ChooseList, talk, score, go_to)
};
