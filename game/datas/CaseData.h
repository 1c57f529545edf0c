#pragma once
// Which mini-game levels are open (key "CaseData").
#include <string>

#include "framework/records/ILocalData.h"
#include "framework/events/ObserverMgr.h"
#include "game/config/Events.h"
#include "game/datas/CaseDataRunData.h"

class CaseData : public fw::ILocalData<CaseDataRunData> {
public:
    std::string saveKey() const override { return "CaseData"; }
    // Keeps the record's ranges on load (game/datas/SideRecordRepair.cpp).
    void Repair(CaseDataRunData& d, std::vector<std::string>& fixes) override;
    CaseDataRunData CreateData() override {
        CaseDataRunData d;
        d.lvRecord["1"] = true;
        return d;
    }
    bool GetIsUnlock(int lv) {
        auto& m = GetData().lvRecord;
        auto it = m.find(std::to_string(lv));
        return it != m.end() && it->second;
    }
    // Opens level `lv` and saves; the case list redraws from RefreshCaseSelect once it is stored.
    void SetIsUnlock(int lv) {
        GetData().lvRecord[std::to_string(lv)] = true;
        SaveData();
        announce([] {
            if (auto* bus = fw::ObserverMgr::Instance()) bus->DispatchEvent(events::RefreshCaseSelect{});
        });
    }
};
