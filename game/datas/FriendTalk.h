#pragma once
// One post in the palace circle.
#include <optional>

#include "framework/records/RecordFields.h"
#include "game/datas/TalkRecord.h"

struct FriendTalk {
    int RoleId = 0;
    int Talk_id = 0;
    std::optional<::TalkRecord> TalkRecord;  // null until the player answers

    PALACE_RECORD_FIELDS(FriendTalk, RoleId, Talk_id, TalkRecord)
};
