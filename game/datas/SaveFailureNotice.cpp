/*
 * Hands the data store a callback that shows the disk-full toast, or does nothing while no view
 * manager exists.
 */
#include "game/datas/SaveFailureNotice.h"

#include "framework/base/ILocalData.h"
#include "framework/mgr/ViewMgr.h"
#include "game/mgr/TextIds.h"
#include "game/mgr/TextStrUtils.h"

namespace SaveFailureNotice {

void install() {
    fw::LocalDataStore::setWriteFailureNotice([] {
        if (auto* vm = fw::ViewMgr::Instance()) vm->ShowToast(fw::Args{TextStrUtils::GetString(TextIds::diskFull)});
    });
}

}  // namespace SaveFailureNotice
