#pragma once
// One circle post that a won talk adds to the palace circle.
#include <string>
#include <vector>

#include "framework/records/RecordFields.h"
#include "game/excel/ChooseList.h"

struct FriendTalkList {
    int id = 0;  // author role id
    std::string talk;
    std::string res_id;
    std::string give_content;
    std::vector<std::string> image_list;
    std::vector<std::string> comment_list;
    std::vector<ChooseList> choose_list;

    PALACE_RECORD_FIELDS(FriendTalkList, id, talk, res_id, give_content, image_list, comment_list, choose_list)
};
