#pragma once
// One localized text: entry k of the table holds id k + 1.
#include <string>

#include "framework/records/RecordFields.h"

struct TextString {
    int id = 0;
    std::string zh;  // Simplified
    std::string fz;  // Traditional

    PALACE_RECORD_FIELDS(TextString, id, zh, fz)
};
