#pragma once
// One talk of a character.
#include <string>
#include <vector>

#include "framework/records/RecordFields.h"
#include "game/excel/FriendTalkList.h"
#include "game/excel/StoryCondition.h"
#include "game/excel/TalkList.h"

struct TalkContent {
    int talk_id = 0;
    int goto_role = 0;
    int goto_talkid = 0;
    std::string talk_image;
    std::string sound;
    int all_score = 0;
    int pass_score = 0;
    int end_index = 0;   // 1-based number of the final question
    int win_index = 0;   // 1-based line after a won end
    int lost_index = 0;  // 1-based line after a lost end
    int uplevel = 0;
    int create_role = 0;
    std::string uplevelTips;  // the rank is granted only when this is not empty
    std::vector<TalkList> talk_list;
    std::vector<FriendTalkList> friend_talk_list;
    // The route: on a win the first branch whose condition holds starts instead of the talk's
    // own next talk; every side talk whose condition holds starts beside it.
    std::vector<TalkBranch> branches;
    std::vector<TalkBranch> side_talks;
    int ending = 0;  // winning this talk reaches that ending (GameData::Endings)

    PALACE_RECORD_FIELDS(TalkContent, talk_id, goto_role, goto_talkid, talk_image, sound, all_score, pass_score, end_index,
                         win_index, lost_index, uplevel, create_role, uplevelTips, talk_list, friend_talk_list, branches,
                         side_talks, ending)
};
