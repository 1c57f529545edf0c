#pragma once
// The two prize wheels (key "LotteryData").
#include <string>

#include "framework/records/ILocalData.h"
#include "game/datas/LotteryDataRunData.h"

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

    static std::string utcToday();
};
