#pragma once
// What the game asks of the device: its culture name ("zh-CN", "zh-TW", ...).
#include <string>

namespace eng {

class Device {
public:
    // From --lang when given, otherwise from LC_ALL / LC_MESSAGES / LANG ("zh_TW.UTF-8" -> "zh-TW").
    static std::string cultureName();
    static void overrideCulture(const std::string& name) { overrideName() = name; }
    // "zh_TW.UTF-8" -> "zh-TW"; "C" or empty -> "en-US".
    static std::string cultureFromLocale(const std::string& locale);

private:
    static std::string& overrideName() {
        static std::string s;
        return s;
    }
};

}  // namespace eng
