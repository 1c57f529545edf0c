#include "framework/text/LanguageUtils.h"

#include "engine/core/Device.h"
#include "engine/ui/Text.h"
#include "framework/assets/CustomBundle.h"
#include "framework/records/CacheUtils.h"

namespace fw {

namespace {
constexpr const char* kHans = "zh-Hans";
constexpr const char* kHant = "zh-Hant";
}  // namespace

std::string LanguageUtils::choose(const std::string& stored, const std::string& culture) {
    if (stored == kHans) return kHans;
    if (stored == kHant) return kHant;
    // Simplified for a Chinese culture of the mainland or written Hans; Traditional otherwise.
    const bool chinese = culture.size() >= 2 && culture.compare(0, 2, "zh") == 0 && (culture.size() == 2 || culture[2] == '-' || culture[2] == '_');
    if (chinese && (culture.find("CN") != std::string::npos || culture.find("Hans") != std::string::npos)) return kHans;
    return kHant;
}

void LanguageUtils::init() {
    // Not written back: only the settings panel stores a choice.
    currentLan = choose(CacheUtils::getData("i_currentLanguage").value_or(""), eng::Device::cultureName());
}

void LanguageUtils::SetDeviceLanguage(const std::string& languageType) {
    currentLan = languageType;
    eng::Text::textTableChanged();
}

const std::string& LanguageUtils::GetLanguageConfig() {
    return currentLan == kHans ? CustomBundle::Jsons : CustomBundle::Jsons2;
}

}  // namespace fw
