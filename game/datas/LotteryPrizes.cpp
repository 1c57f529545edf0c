/*
 * Joins each draw to its payment. The lottery record makes the draw and stores the prize as owed,
 * then the player record is asked to pay that stored entry. The start-up path pays through the
 * same call, so both follow one rule.
 */
#include "game/datas/LotteryPrizes.h"

#include "engine/core/Log.h"
#include "game/datas/LotteryData.h"
#include "game/datas/UserData.h"

namespace lottery {

Owned ownedBy(UserData& user) {
    Owned o;
    o.map15 = user.GetMapData(15).isGet;
    o.map16 = user.GetMapData(16).isGet;
    o.duck = user.GetRewardDuck();
    o.lion = user.GetRewardLion();
    return o;
}

namespace {
// Pays from the stored owed entry, not from `p`; `p` only tells whether anything was drawn (seq 0
// is a refused chest) and goes back to the caller for display.
Prize paid(LotteryData& wheels, UserData& user, Prize p) {
    if (p.seq > 0) user.PayWheelPrize(wheels.GetOwed());
    return p;
}
}  // namespace

Prize spinGoldWheel(LotteryData& wheels, UserData& user, const std::function<float()>& roll) {
    return paid(wheels, user, wheels.SpinGold(ownedBy(user), roll));
}

Prize spinCoinWheel(LotteryData& wheels, UserData& user, int times, const std::function<float()>& roll) {
    return paid(wheels, user, wheels.SpinCoin(times, ownedBy(user), roll));
}

Prize claimChest(LotteryData& wheels, UserData& user, int index) { return paid(wheels, user, wheels.ClaimChest(index)); }

bool payOwedPrize(LotteryData& wheels, UserData& user) {
    const LotteryOwed& owed = wheels.GetOwed();
    if (!user.PayWheelPrize(owed)) return false;
    eng::Log::info("Lottery: paid the prize " + std::to_string(owed.seq) + " owed since the last run");
    return true;
}

}  // namespace lottery
