#pragma once
// One reply option of a talk line (also the answer options of a circle post).
#include <string>

#include "framework/records/RecordFields.h"

struct ChooseList {
    std::string talk;
    int score = 0;
    int go_to = 0;  // 0-based index of the following line; 0 means the next line
    // What sort of reply it is besides good or rude ("refuse", "rash" ...), for the lines written to
    // answer it (TalkList::answers); the content check reads it, the game does not.
    std::string kind = {};  // (defaulted: a reply written as {talk, score, go_to} leaves it out)

    PALACE_RECORD_FIELDS(ChooseList, talk, score, go_to, kind)
};
