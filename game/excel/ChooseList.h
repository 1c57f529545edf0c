#pragma once
// One reply option of a talk line (also the answer options of a circle post).
#include <optional>
#include <string>
#include <utility>

#include "framework/records/RecordFields.h"

struct ChooseList {
    ChooseList() = default;
    // The words, score and next line; the story fields keep their defaults.
    ChooseList(std::string words, int points, int next = 0) : talk(std::move(words)), score(points), go_to(next) {}

    std::string talk;
    int score = 0;
    int go_to = 0;  // 0-based index of the following line; 0 means the next line
    // What sort of reply it is besides good or rude ("refuse", "rash" ...), for the lines written to
    // answer it (TalkList::answers); the content check reads it, the game does not.
    std::string kind = {};  // (defaulted: a reply written as {talk, score, go_to} leaves it out)

    // How far the reply moves the character's favour; left out, it follows the score.
    std::optional<int> favour;
    // What a marked question stores of this reply (left out: its position, "0", "1", "2").
    std::string tag;

    PALACE_RECORD_FIELDS(ChooseList, talk, score, go_to, kind, favour, tag)
};
