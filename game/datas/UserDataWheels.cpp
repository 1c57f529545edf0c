// The player record's side of the prize wheels: an owed prize paid once, by its number.
#include "game/datas/SaturatingSum.h"
#include "game/datas/UserData.h"

bool UserData::PayWheelPrize(const LotteryOwed& owed) {
    auto& d = GetData();
    if (owed.seq <= d.wheelPaid) return false;
    return operation([&] {
        d.wheelPaid = owed.seq;
        d.gold = sums::add(d.gold, owed.gold);
        d.coinNum = sums::add(d.coinNum, owed.coins);
        if (owed.map > 0) SetMapData(owed.map, true, true);
        if (owed.animal == 1) d.rewardDuck = true;
        if (owed.animal == 2) d.rewardLion = true;
        SaveData();
        return true;
    });
}
