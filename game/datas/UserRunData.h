#pragma once
// Stored form of the player record (key "UserData"); members in this order.
#include <array>
#include <vector>

#include "framework/records/RecordFields.h"
#include "game/datas/FriendData.h"
#include "game/datas/MapData.h"
#include "game/datas/RecollList.h"
#include "game/datas/RoleData.h"
#include "game/datas/TaskRunData.h"

struct UserRunData {
    // Stands in FriendArray for the contact list's separator (Panel2::kSeparator): a stored
    // marker the list shows where it stands, not a role.
    static constexpr int kFriendSeparator = 100;

    int gold = 40;
    int coinNum = 0;
    int playerLevel = 1;
    bool IsFollowDouyin = false;
    bool isGetSideBoard = false;
    std::vector<TaskRunData> finishTaskList;
    std::vector<RoleData> RoleList;
    std::vector<int> FriendArray;
    std::vector<RecollList> recollList;
    rec::RecordDateTime loginDate;  // the zero date until the record is created
    rec::Dict<MapData> mapData;     // map id in decimal text, in the order granted
    rec::Dict<bool> signData;       // day number in decimal text
    FriendData friendData;
    bool TrendsCircle = false;
    int ShangciAward = 0;
    std::array<bool, 2> videoRewardMap{false, false};
    bool isPlayStory = false;
    bool rewardDuck = false;
    bool rewardLion = false;
    int wheelPaid = 0;  // the last wheel prize paid (LotteryData's owed.seq)
    rec::Dict<std::string> choices;  // a marked question's name -> the tag of the reply given
    std::vector<int> endings;        // the endings reached, in order; kept when the story begins again

    PALACE_RECORD_FIELDS(UserRunData, gold, coinNum, playerLevel, IsFollowDouyin, isGetSideBoard, finishTaskList, RoleList,
                         FriendArray, recollList, loginDate, mapData, signData, friendData, TrendsCircle, ShangciAward,
                         videoRewardMap, isPlayStory, rewardDuck, rewardLion, wheelPaid, choices, endings)
};
