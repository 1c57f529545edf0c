#include "game/datas/SaveFailureNotice.h"

#include "framework/records/ILocalData.h"
#include "framework/views/ViewMgr.h"
#include "game/mgr/TextIds.h"
#include "game/mgr/TextStrUtils.h"

namespace SaveFailureNotice {

void install() {
    fw::LocalDataStore::setWriteFailureNotice([] {
        if (auto* vm = fw::ViewMgr::Instance()) vm->ShowToast(fw::Args{TextStrUtils::GetString(TextIds::diskFull)});
    });
}

}  // namespace SaveFailureNotice
