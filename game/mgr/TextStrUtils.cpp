/*
 * Turns text ids into words from DataMgr's table. The script is chosen at each call, so a change
 * of language shows at the next lookup.
 */
#include "game/mgr/TextStrUtils.h"

#include "engine/ui/Text.h"
#include "framework/core/Placeholders.h"
#include "framework/text/LanguageUtils.h"
#include "game/config/LanguageType.h"
#include "game/mgr/DataMgr.h"

std::string TextStrUtils::GetString(int id) {
    DataMgr* dm = DataMgr::Instance();
    const TextString* t = dm ? dm->GetTextString(id) : nullptr;
    if (!t) return "";
    return fw::LanguageUtils::currentLan == LanguageType::Traditional_Chinese ? t->fz : t->zh;
}

std::string TextStrUtils::Format(const std::string& pattern, const std::vector<std::string>& values) {
    return fw::fillPlaces(pattern, values);
}

void TextStrUtils::tableLoaded() {
    eng::Text::setTextIdResolver([](int id) -> std::optional<std::string> {
        DataMgr* dm = DataMgr::Instance();
        // Id 1 is the probe for a loaded table; once it is found, an unknown id resolves to the
        // empty text instead of nullopt.
        if (!dm || !dm->GetTextString(1)) return std::nullopt;  // no table (yet)
        return GetString(id);
    });
}
