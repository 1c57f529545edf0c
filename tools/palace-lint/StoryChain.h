#pragma once
// The story as a player meets it: from the first role's first talk, every win starts the next
// talk (goto_role/goto_talkid) or creates the next role (create_role). Checks that the chain
// reaches every talk, only jumps to roles the player has met, and raises the rank step by step.
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "game/excel/GameData.h"

namespace lint {

using TalkKey = std::pair<int, int>;  // (role id, talk id)
using Report = std::function<void(const std::string& place, const std::string& what)>;

struct ChainSummary {
    int talks = 0;       // talks in the chain, the last one included
    int lastRank = 1;    // the rank the last promotion grants
    int leastGold = 0;   // sum of the least gold to win each talk of the chain
};

// leastGold: the least gold to win each talk (talks that cannot be won are left out).
// Writes one "story:" line per rank (talks, lines, hours of breaks and least gold spent at that
// rank) to out.
// startedElsewhere: talks the story's branches and side talks start (StoryRoutes), which are
// not reported as never started.
ChainSummary checkStoryChain(const GameData& game, int firstRole, int rankCount, const std::map<TalkKey, int>& leastGold,
                             const Report& report, std::ostream& out, const std::set<TalkKey>& startedElsewhere = {});

}  // namespace lint
