#pragma once
// Owner of the four save records and of the per-run state of the mini-game levels.
#include <array>
#include <memory>

#include "framework/core/AllSceneSingletonVisible.h"
#include "game/datas/CaseData.h"
#include "game/datas/LotteryData.h"
#include "game/datas/OnlineData.h"
#include "game/datas/UserData.h"

class UserSaveUtil : public fw::AllSceneSingletonVisible<UserSaveUtil> {
public:
    // Loads (or creates on the first launch) the four records, in this order. Refused, with a
    // logged line, while the data files have not loaded: nothing may be written before them.
    bool InitSaveLocalData();

    UserData* GetUserData() { return _userData.get(); }
    LotteryData* GetLotteryData() { return _lotteryData.get(); }
    OnlineData* GetOnlineData() { return _onlineData.get(); }
    CaseData* GetCaseData() { return _caseData.get(); }
    // The running game's records, or null while there is no save util (before boot, in tests).
    static UserData* user() { return Instance() ? Instance()->GetUserData() : nullptr; }
    static LotteryData* lottery() { return Instance() ? Instance()->GetLotteryData() : nullptr; }

    bool GetTipsRecord() const;
    void SetTipsRecord();

    int caseLv = 1;
    std::array<bool, 6> caseTipsRecord{};

private:
    std::unique_ptr<UserData> _userData;
    std::unique_ptr<LotteryData> _lotteryData;
    std::unique_ptr<OnlineData> _onlineData;
    std::unique_ptr<CaseData> _caseData;
};
