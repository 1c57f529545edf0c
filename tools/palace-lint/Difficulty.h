#pragma once
// How hard a talk is to win. The margin is how far the best replies rise above pass_score; the
// chance is that of the average player, who finds the best reply three times in five and else
// takes one of the others at random (the player palace-economy plays), winning one try.
// The floor: that player wins a try at least half the time, so wins every talk in about two tries
// (three in four within two). A talk below it is a wall in the story.
#include <string>

#include "game/excel/TalkContent.h"

namespace lint {

constexpr double kLeastWinChance = 0.5;  // per try, for the three-in-five player

struct Difficulty {
    int best = 0;        // the highest score a path through the talk can end with
    int margin = 0;      // best - pass_score
    double chance = 0;   // the three-in-five player's chance to win one try
};

Difficulty difficultyOf(const TalkContent& talk);

}  // namespace lint
