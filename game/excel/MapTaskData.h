#pragma once
// One palace decoration task or story step.
#include <string>
#include <vector>

#include "framework/records/RecordFields.h"

struct MapTaskData {
    int id = 0;
    int kind = 0;  // 1 clean, 2 place, 3 colour, 100 story step
    std::string title;
    bool isreward = false;
    std::vector<int> rewardnum;  // [coins, gold]
    int clickGuide = 0;
    std::string SMALL_ICON;
    int AMOUNT = 0;
    std::vector<std::string> imgName;
    std::string smallimg;
    std::vector<int> itempos;
    std::vector<int> mappos;
    std::vector<int> clearpos;
    bool needGuide = false;
    int taskID = 0;
    std::vector<std::string> stlyeimg;
    int stlyeID = 0;
    int zorder = 0;
    std::string nodename;
    bool nextTask = false;
    int director = 0;
    int roleID = 0;
    std::string targetName;
    int targetID = 0;
    int rank = 0;  // the rank the player must hold before this entry and the rest of the chain open; 0 at once

    PALACE_RECORD_FIELDS(MapTaskData, id, kind, title, isreward, rewardnum, clickGuide, SMALL_ICON, AMOUNT, imgName, smallimg,
                         itempos, mappos, clearpos, needGuide, taskID, stlyeimg, stlyeID, zorder, nodename, nextTask, director,
                         roleID, targetName, targetID, rank)
};
