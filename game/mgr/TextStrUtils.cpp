#include "game/mgr/TextStrUtils.h"

#include "engine/ui/Text.h"
#include "framework/utils/LanguageUtils.h"
#include "game/config/LanguageType.h"
#include "game/mgr/DataMgr.h"

std::string TextStrUtils::GetString(int id) {
    DataMgr* dm = DataMgr::Instance();
    const TextString* t = dm ? dm->GetTextString(id) : nullptr;
    if (!t) return "";
    return fw::LanguageUtils::currentLan == LanguageType::Traditional_Chinese ? t->fz : t->zh;
}

void TextStrUtils::tableLoaded() {
    eng::Text::setTextIdResolver([](int id) -> std::optional<std::string> {
        DataMgr* dm = DataMgr::Instance();
        if (!dm || !dm->GetTextString(1)) return std::nullopt;  // no table (yet)
        return GetString(id);
    });
}
