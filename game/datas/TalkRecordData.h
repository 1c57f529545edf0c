#pragma once
// One delivered role line of a talk.
#include <string>

#include "framework/records/RecordFields.h"

struct TalkRecordData {
    int Index = 0;
    int Choose = 0;          // the rules create it with -1: no reply yet
    std::string RoleTime;    // "HH:mm"
    std::string PlayerTime;  // "HH:mm", "0" while none
    int IsHelp = 0;
    int IsHelp2 = 0;
    bool isPlay = false;

    PALACE_RECORD_FIELDS(TalkRecordData, Index, Choose, RoleTime, PlayerTime, IsHelp, IsHelp2, isPlay)
};
