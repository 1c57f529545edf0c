/*
 * Builds the player's save records, each created and then filled by its GetData, and refuses while
 * an existing DataMgr is not loaded.
 */
#include "game/mgr/UserSaveUtil.h"

#include "engine/core/Log.h"
#include "game/datas/LotteryPrizes.h"
#include "game/datas/SaveFailureNotice.h"
#include "game/mgr/DataMgr.h"

bool UserSaveUtil::InitSaveLocalData() {
    DataMgr* dm = DataMgr::Instance();
    if (dm && !dm->isLoaded()) {
        eng::Log::error("Save records not loaded: the data files have not loaded" +
                        (dm->hasFailed() ? " (" + dm->loadError() + ")" : std::string()));
        return false;
    }
    SaveFailureNotice::install();
    _userData = std::make_unique<UserData>();
    _userData->GetData();
    _lotteryData = std::make_unique<LotteryData>();
    _lotteryData->GetData();
    // Works on both records, so it must follow the reading of the user and lottery data.
    lottery::payOwedPrize(*_lotteryData, *_userData);  // a wheel prize the last run did not finish paying
    _onlineData = std::make_unique<OnlineData>();
    _onlineData->GetData();
    _caseData = std::make_unique<CaseData>();
    _caseData->GetData();
    return true;
}

bool UserSaveUtil::GetTipsRecord() const {
    // Levels 0 to 5 have a flag; any other level reads as false here and is ignored by
    // SetTipsRecord.
    return caseLv >= 0 && caseLv < 6 && caseTipsRecord[static_cast<std::size_t>(caseLv)];
}

void UserSaveUtil::SetTipsRecord() {
    if (caseLv >= 0 && caseLv < 6) caseTipsRecord[static_cast<std::size_t>(caseLv)] = true;
}
