#pragma once
// One talk started with a character.
#include <vector>

#include "framework/records/RecordFields.h"
#include "game/datas/TalkRecordData.h"

struct TalkListData {
    int Lover = 0;     // score of the current attempt
    int MaxLover = 0;  // best winning score
    int TalkId = 0;
    int win_index = 0;
    int lost_index = 0;
    bool isCanSecend = false;
    // Begun again after a loss: its long waits are not waited twice (see ResetTalkRecord).
    bool isRetried = false;
    std::vector<TalkRecordData> TalkRecord;

    PALACE_RECORD_FIELDS(TalkListData, Lover, MaxLover, TalkId, win_index, lost_index, isCanSecend, isRetried, TalkRecord)
};
