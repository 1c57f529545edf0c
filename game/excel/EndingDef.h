#pragma once
// One ending of the story: reached by winning the talk that names it (TalkContent::ending).
#include <string>

#include "framework/records/RecordFields.h"

struct EndingDef {
    int id = 0;
    std::string name;     // the card's title
    std::string text;     // the card's few lines
    std::string hint;     // the collection's hint of the road, while the ending is not reached
    std::string picture;  // under Images/Ending/, without ".png"

    PALACE_RECORD_FIELDS(EndingDef, id, name, text, hint, picture)
};
