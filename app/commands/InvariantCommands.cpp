#include "app/commands/InvariantCommands.h"

#include <string>
#include <vector>

#include "app/ScenarioRunner.h"
#include "framework/base/ILocalData.h"
#include "framework/utils/CacheUtils.h"
#include "game/mgr/UserSaveUtil.h"

namespace app {
namespace {

// The stored text of a record, when there is one, is its in-memory payload as last saved.
template <class Record>
std::string storedMatches(Record* r) {
    if (!r || !r->isLoaded()) return "";
    const std::string key = r->saveKey();
    auto text = fw::CacheUtils::getData(key);
    if (!text && fw::CacheUtils::hasKey(key)) return key + " is not stored as text";
    if (!text) return "";  // a new record that has not changed yet is not written
    if (fw::LocalDataStore::hasUnsaved()) return "";  // a full disk: memory is ahead on purpose
    if (*text != rec::writeText(r->GetData())) return key + " stored differs from the record in memory";
    return "";
}

std::string checkInvariants() {
    UserSaveUtil* save = UserSaveUtil::Instance();
    if (!save || !save->GetUserData()) return "expect-invariants: expected the save records loaded, got none";
    UserData* user = save->GetUserData();
    // The load-time repair names every broken invariant; a played record needs none of it.
    UserRunData copy = user->GetData();
    std::vector<std::string> broken;
    user->Repair(copy, broken);
    for (const std::string& e : {storedMatches(user), storedMatches(save->GetLotteryData()), storedMatches(save->GetOnlineData()),
                                 storedMatches(save->GetCaseData())})
        if (!e.empty()) broken.push_back(e);
    if (broken.empty()) return "";
    std::string all;
    for (const auto& b : broken) all += (all.empty() ? "" : "; ") + b;
    return "expect-invariants: expected the records whole, got " + all;
}

}  // namespace

void addInvariantCommands(ScenarioRunner& runner) {
    runner.addCommand("expect-invariants", [](auto&, auto&) { return checkInvariants(); });
}

}  // namespace app
