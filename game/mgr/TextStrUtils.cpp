#include "game/mgr/TextStrUtils.h"

#include "engine/ui/Text.h"
#include "framework/text/LanguageUtils.h"
#include "game/config/LanguageType.h"
#include "game/mgr/DataMgr.h"

std::string TextStrUtils::GetString(int id) {
    DataMgr* dm = DataMgr::Instance();
    const TextString* t = dm ? dm->GetTextString(id) : nullptr;
    if (!t) return "";
    return fw::LanguageUtils::currentLan == LanguageType::Traditional_Chinese ? t->fz : t->zh;
}

std::string TextStrUtils::Format(std::string pattern, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        for (std::size_t at = pattern.find(key); at != std::string::npos; at = pattern.find(key, at + values[i].size()))
            pattern.replace(at, key.size(), values[i]);
    }
    return pattern;
}

void TextStrUtils::tableLoaded() {
    eng::Text::setTextIdResolver([](int id) -> std::optional<std::string> {
        DataMgr* dm = DataMgr::Instance();
        if (!dm || !dm->GetTextString(1)) return std::nullopt;  // no table (yet)
        return GetString(id);
    });
}
