/*
 * Holds the palace circle's posts together with their counters and next time, stored as one record
 * through the listed fields.
 */
#pragma once
// The palace circle.
#include <cstdint>
#include <vector>

#include "framework/records/RecordFields.h"
#include "game/datas/FriendTalk.h"

struct FriendData {
    std::int64_t NextTime = 0;
    int TalkNum = 0;
    int PraiseNum = 0;
    std::vector<FriendTalk> FriendList;

    PALACE_RECORD_FIELDS(FriendData, NextTime, TalkNum, PraiseNum, FriendList)
};
