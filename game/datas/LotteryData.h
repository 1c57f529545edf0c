#pragma once
// The two prize wheels (key "LotteryData"): the spin counts, the gold wheel's chests and the
// last prize drawn. A spin or a chest is one operation here (one save) that also keeps the prize
// owed; the player record pays it next (game/datas/LotteryPrizes.h says the order).
#include <functional>
#include <string>

#include "framework/records/ILocalData.h"
#include "game/datas/LotteryDataRunData.h"
#include "game/datas/LotteryRules.h"

class LotteryData : public fw::ILocalData<LotteryDataRunData> {
public:
    std::string saveKey() const override { return "LotteryData"; }
    // Keeps the record's ranges on load (game/datas/SideRecordRepair.cpp).
    void Repair(LotteryDataRunData& d, std::vector<std::string>& fixes) override;
    LotteryDataRunData CreateData() override;
    void InitData(bool isNew) override { ResetSpinCountIfNeeded(); }

    // A launch on a later UTC day than lastSpinDateString starts the first wheel's count again.
    void ResetSpinCountIfNeeded();
    int GetCount() { return GetData().count; }
    int AddCount();
    int GetCount2() { return GetData().count2; }
    int AddCount2();
    bool GetLotteryReward(int index);
    bool SetLotteryReward(int index, bool isGet);
    std::string SetTimeNow();
    const LotteryOwed& GetOwed() { return GetData().owed; }

    // One spin of the gold wheel: the count raised, the segment drawn (`roll` is asked for a
    // number in [0, 1] only when the spin is not a fixed one) and its prize kept as owed.
    lottery::Prize SpinGold(const lottery::Owned& owned, const std::function<float()>& roll);
    // One spin of the coin wheel with multiplier `times` waiting (1 for none).
    lottery::Prize SpinCoin(int times, const lottery::Owned& owned, const std::function<float()>& roll);
    // Chest `index` claimed and its gold kept as owed; a prize of seq 0 when it cannot be claimed.
    lottery::Prize ClaimChest(int index);

    static std::string utcToday();

private:
    // Numbers the prize and keeps it as owed.
    void keepOwed(lottery::Prize& p);
};
