#pragma once
// What a story line or talk waits for: an answer the player gave at a marked question, or a
// character's favour. A condition that names neither always holds; a `when` list holds when
// every condition in it holds (an empty list always).
#include <optional>
#include <string>
#include <vector>

#include "framework/records/RecordFields.h"

struct StoryCondition {
    std::string choice;                 // the mark of a question the player answered
    std::optional<std::string> is;      // the tag of the reply given there (any reply when left out)
    std::optional<std::string> is_not;  // holds unless that reply was given (and holds unanswered)
    int role = 0;                       // the character whose favour is weighed
    std::optional<int> favour_at_least;
    std::optional<int> favour_below;

    PALACE_RECORD_FIELDS(StoryCondition, choice, is, is_not, role, favour_at_least, favour_below)
};

// A line's words when its condition holds (the first that holds wins; else the line's own).
struct LineVariant {
    std::vector<StoryCondition> when;
    std::string talk;

    PALACE_RECORD_FIELDS(LineVariant, when, talk)
};

// A talk a won talk starts when the condition holds: instead of its own next talk (a branch of
// the route), or beside it (a side talk).
struct TalkBranch {
    std::vector<StoryCondition> when;
    int goto_role = 0;
    int goto_talkid = 0;

    PALACE_RECORD_FIELDS(TalkBranch, when, goto_role, goto_talkid)
};
