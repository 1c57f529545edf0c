#pragma once
// One line of a talk.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/records/RecordFields.h"
#include "game/excel/ChooseList.h"
#include "game/excel/StoryCondition.h"

struct TalkList {
    std::string talk;  // "表情" stands for a sticker
    std::string res_id;
    int audiotime = 0;
    int audioid = 0;
    std::string name;
    bool system = false;
    std::int64_t nextReplyTime = 0;
    std::vector<ChooseList> choose_list;  // empty when the line needs no reply
    // A line written as the answer to some replies only: the kinds of reply it fits ("good" for a
    // reply scored above 0, "rude" below 0, "plain" at 0, or a reply's own `kind`). Empty: any
    // reply. The content check holds the replies that lead here to it; the game does not read it.
    std::vector<std::string> answers;
    // A question whose answer the story remembers under this name (see StoryCondition::choice).
    std::string mark;
    // Other words for the line, when what the player said or a favour calls for them.
    std::vector<LineVariant> variants;

    PALACE_RECORD_FIELDS(TalkList, talk, res_id, audiotime, audioid, name, system, nextReplyTime, choose_list, answers,
                         mark, variants)
};
