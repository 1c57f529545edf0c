/*
 * Gives the record store the toasts for failed, recovered and repaired saves.
 */
#include "game/datas/SaveFailureNotice.h"

#include "framework/records/ILocalData.h"
#include "framework/views/ViewMgr.h"
#include "game/mgr/TextIds.h"
#include "game/mgr/TextStrUtils.h"

namespace SaveFailureNotice {

namespace {
void toast(int textId) {
    // The view manager is looked up at each notice, so install may run before it exists; without
    // one the toast is dropped.
    if (auto* vm = fw::ViewMgr::Instance()) vm->ShowToast(fw::Args{TextStrUtils::GetString(textId)});
}
}  // namespace

void install() {
    fw::LocalDataStore::setWriteFailureNotice([] { toast(TextIds::diskFull); }, [] { toast(TextIds::savedAgain); });
    fw::LocalDataStore::setRepairNotice([] { toast(TextIds::saveRepaired); });
}

}  // namespace SaveFailureNotice
