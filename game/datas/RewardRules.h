#pragma once
// What the game pays and charges outside the reply rules, in one place: the screens that pay
// read these, and so does the economy simulator (tools/palace-economy), so its figures are the
// game's own. The reply costs are in UserDataChat.cpp (2 gold, 1 at the final question), the
// wheels' prizes in LotteryRules.h and the online rewards in OnlineRewardDefinition.json.
#include <array>

namespace rewards {

// The welcome calendar: gold for days 1 to 5 from the first start.
constexpr std::array<int, 5> kSignInGold{20, 45, 56, 68, 86};
// Retrying a lost talk without a video.
constexpr int kRetryCost = 5;
// The reward offer after the eighth line of a talk, for a video.
constexpr int kRewardsOfferGold = 12;
// Liking a circle post, and answering one, each once per post.
constexpr int kPostGold = 2;

}  // namespace rewards
