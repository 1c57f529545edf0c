#include "game/datas/SaveFailureNotice.h"

#include "framework/base/ILocalData.h"
#include "framework/mgr/ViewMgr.h"
#include "framework/utils/LanguageUtils.h"

namespace SaveFailureNotice {

void install() {
    fw::LocalDataStore::setWriteFailureNotice([] {
        const bool traditional = fw::LanguageUtils::currentLan == "zh-Hant";
        const char* text = traditional ? "磁碟已滿，進度暫存於記憶體中，騰出空間後會自動儲存"
                                       : "磁盘已满，进度暂存于内存中，腾出空间后会自动保存";
        if (auto* vm = fw::ViewMgr::Instance()) vm->ShowToast(fw::Args{std::string(text)});
    });
}

}  // namespace SaveFailureNotice
