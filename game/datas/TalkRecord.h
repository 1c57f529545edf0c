#pragma once
// The player's answer to a circle post.
#include <cstdint>

#include "framework/records/RecordFields.h"

struct TalkRecord {
    int Index = 0;
    int Choose = 0;
    std::int64_t RoleTime = 0;
    std::int64_t PlayerTime = 0;
    bool give_me = false;  // liked

    PALACE_RECORD_FIELDS(TalkRecord, Index, Choose, RoleTime, PlayerTime, give_me)
};
