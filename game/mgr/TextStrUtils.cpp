#include "game/mgr/TextStrUtils.h"

#include "framework/utils/LanguageUtils.h"
#include "game/config/LanguageType.h"
#include "game/mgr/DataMgr.h"

std::string TextStrUtils::GetString(int id) {
    DataMgr* dm = DataMgr::Instance();
    const TextString* t = dm ? dm->GetTextString(id) : nullptr;
    if (!t) return "";
    return fw::LanguageUtils::currentLan == LanguageType::Traditional_Chinese ? t->fz : t->zh;
}
