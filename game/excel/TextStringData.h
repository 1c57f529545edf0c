#pragma once
// Root of "/TextString.json": the text table in id order.
#include <vector>

#include "framework/records/RecordFields.h"
#include "game/excel/TextString.h"

struct TextStringData {
    std::vector<::TextString> TextString;

    PALACE_RECORD_FIELDS(TextStringData, TextString)
};
