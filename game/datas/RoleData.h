#pragma once
// One character the player has met.
#include <cstdint>
#include <vector>

#include "framework/records/RecordFields.h"
#include "game/datas/TalkListData.h"

struct RoleData {
    int CurTalkId = 0;
    int FriendProgress = 0;
    int IsBuy = 0;
    int IsGive = 0;
    bool IsPlaySound = false;
    bool IsShowInfo = false;
    int State = 0;  // a RoleState value
    std::int64_t UpdateTime = 0;
    int RoleId = 0;
    int OverNum = 0;
    std::int64_t NextTime = 0;  // Unix seconds of the next role line; 0 means at once
    std::vector<TalkListData> TalkList;
    int Favour = 0;  // what the player's replies have won of the character (story::kFavourLimit either way)
    // A talk the story has reached for this character while she was still in another one (a side
    // talk): it starts once that talk is over. 0: none waits.
    int WaitingTalkId = 0;

    PALACE_RECORD_FIELDS(RoleData, CurTalkId, FriendProgress, IsBuy, IsGive, IsPlaySound, IsShowInfo, State, UpdateTime, RoleId,
                         OverNum, NextTime, TalkList, Favour, WaitingTalkId)
};
