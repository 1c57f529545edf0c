/*
 * Answers the story's questions from the player's record without changing it; movedFavour only
 * returns the new value for the caller to store. Line variants, branches and side talks all go
 * through holds. Their order in the data matters for lines and next talks, where the first match
 * wins, while sideTalks collects every match.
 */
#include "game/datas/StoryRules.h"

#include <algorithm>

#include "game/datas/UserRunData.h"
#include "game/excel/GameData.h"

namespace story {

// The division drops the fraction towards zero: a score of 14 gives 2 and -4 gives 0. A given
// favour of 0 counts as given.
int favourOf(const ChooseList& reply) { return reply.favour.value_or(reply.score / 5); }

int movedFavour(int favour, int delta) {
    // Added in the wider type so that the sum cannot overflow before it is clamped: 95 moved by 10
    // gives 100.
    const long long moved = static_cast<long long>(favour) + delta;
    return static_cast<int>(std::clamp<long long>(moved, -kFavourLimit, kFavourLimit));
}

std::string tagOf(const ChooseList& reply, int choose) { return reply.tag.empty() ? std::to_string(choose) : reply.tag; }

int favourOf(const UserRunData& d, int roleId) {
    for (const RoleData& r : d.RoleList)
        if (r.RoleId == roleId) return r.Favour;
    return 0;
}

bool holds(const StoryCondition& when, const UserRunData& d) {
    if (!when.choice.empty()) {
        auto it = d.choices.find(when.choice);
        const bool answered = it != d.choices.end();
        if (when.is && (!answered || it->second != *when.is)) return false;
        // An unanswered question passes is_not but fails is; with neither set, any answer will do.
        if (when.is_not && answered && it->second == *when.is_not) return false;
        if (!when.is && !when.is_not && !answered) return false;
    }
    if (when.role > 0) {
        // A character not met counts as favour 0, so favour_below 1 holds for her.
        const int f = favourOf(d, when.role);
        if (when.favour_at_least && f < *when.favour_at_least) return false;
        if (when.favour_below && f >= *when.favour_below) return false;
    }
    return true;
}

bool holds(const std::vector<StoryCondition>& when, const UserRunData& d) {
    // An empty list holds, so a variant or branch without conditions hides those after it.
    return std::all_of(when.begin(), when.end(), [&](const StoryCondition& c) { return holds(c, d); });
}

const std::string& lineText(const TalkList& line, const UserRunData& d) {
    for (const LineVariant& v : line.variants)
        if (holds(v.when, d)) return v.talk;
    return line.talk;
}

TalkBranch nextTalk(const TalkContent& won, const UserRunData& d) {
    for (const TalkBranch& b : won.branches)
        if (holds(b.when, d)) return b;
    TalkBranch own;
    own.goto_role = won.goto_role;
    own.goto_talkid = won.goto_talkid;
    return own;
}

std::vector<TalkBranch> sideTalks(const TalkContent& won, const UserRunData& d) {
    std::vector<TalkBranch> open;
    for (const TalkBranch& b : won.side_talks)
        if (holds(b.when, d)) open.push_back(b);
    return open;
}

const EndingDef* endingOf(const GameData& data, int id) {
    for (const EndingDef& e : data.Endings)
        if (e.id == id) return &e;
    return nullptr;
}

bool reached(const UserRunData& d, int endingId) {
    return std::find(d.endings.begin(), d.endings.end(), endingId) != d.endings.end();
}

}  // namespace story
