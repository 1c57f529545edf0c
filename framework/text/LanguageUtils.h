#pragma once
// The script the game shows: "zh-Hans" or "zh-Hant", chosen at boot from the stored choice or
// the device culture, changed only by the settings panel.
#include <string>

namespace fw {

class LanguageUtils {
public:
    static inline std::string currentLan = "zh-Hant";

    static void init();
    // The choice for a stored value (may be empty) and a device culture name; init() uses it.
    static std::string choose(const std::string& stored, const std::string& culture);
    // Labels that name a text id show it in the new script from their next frame.
    static void SetDeviceLanguage(const std::string& languageType);
    static const std::string& GetDeviceLanguage() { return currentLan; }
    // The asset group of the language-dependent data files.
    static const std::string& GetLanguageConfig();
};

}  // namespace fw
