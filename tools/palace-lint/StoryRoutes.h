#pragma once
// The story's routes: from the first talk, every win goes on to the first branch whose
// conditions hold, or to the talk's own next talk; an ending's talk closes a route. Checks that
// every branch, side talk and line variant names talks, marked questions, answers and endings
// that exist, that each branch can be taken by some player (each condition on its own: the
// answer is offered at a question played earlier on that route in a talk that can still be
// won with it, and the favour is within what the route's replies can give), and that every
// ending is reached by some route. Prints each route with its talks and lines.
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "game/excel/GameData.h"

namespace lint {

using RouteReport = std::function<void(const std::string& place, const std::string& what)>;
using RouteTalk = std::pair<int, int>;  // (role id, talk id)

struct RoutesSummary {
    int routes = 0;
    int shortestLines = 0, longestLines = 0;
    std::set<RouteTalk> started;  // every talk some route or side talk starts
};

RoutesSummary checkStoryRoutes(const GameData& game, int firstRole, const RouteReport& report, std::ostream& out);

}  // namespace lint
