#pragma once
// The online-time rewards of the top bar (key "OnlineData").
#include <cstdint>
#include <string>

#include "framework/records/ILocalData.h"
#include "game/datas/OnlineDataRunData.h"

class OnlineData : public fw::ILocalData<OnlineDataRunData> {
public:
    std::string saveKey() const override { return "OnlineData"; }
    // Keeps the record's ranges on load (game/datas/SideRecordRepair.cpp).
    void Repair(OnlineDataRunData& d, std::vector<std::string>& fixes) override;
    OnlineDataRunData CreateData() override;
    // The first launch of each local day starts the reward steps from 1 again.
    void InitData(bool isNew) override;

    int GetOnlineLevel() { return GetData().onlineLevel; }
    int SetOnlineLevel(int val);
    std::int64_t GetOnlineTimeScend() { return GetData().onlineTimeScend; }
    std::int64_t SetOnlineTimeScend(std::int64_t val);
};
