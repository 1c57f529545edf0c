#pragma once
// A wheel prize spans two records: the lottery record keeps the spin (its count, a chest's mark)
// and the prize it drew, the player record holds what the prize pays. They are saved in that
// order, each once; the player record remembers the number of the last prize it paid, so a
// start after a quit or a kill between the two saves pays the owed prize then, and never twice.
// Whatever moment the game ends at, a spin or a chest is either not there at all or all there.
#include <functional>

#include "game/datas/LotteryRules.h"

class LotteryData;
class UserData;

namespace lottery {

// What the player owns now among the special prizes.
Owned ownedBy(UserData& user);

Prize spinGoldWheel(LotteryData& wheels, UserData& user, const std::function<float()>& roll);
Prize spinCoinWheel(LotteryData& wheels, UserData& user, int times, const std::function<float()>& roll);
// Seq 0 (nothing changed) when the chest cannot be claimed.
Prize claimChest(LotteryData& wheels, UserData& user, int index);

// At start: pays the lottery record's owed prize when the player record has not; true if it did.
bool payOwedPrize(LotteryData& wheels, UserData& user);

}  // namespace lottery
