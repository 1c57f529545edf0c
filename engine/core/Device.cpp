/*
 * Takes the culture name from the override, else from the first non-empty locale variable, else
 * en-US.
 */
#include "engine/core/Device.h"

#include <cstdlib>

namespace eng {

std::string Device::cultureFromLocale(const std::string& locale) {
    std::string s = locale.substr(0, locale.find_first_of(".@"));
    if (s.empty() || s == "C" || s == "POSIX") return "en-US";
    for (auto& ch : s)
        if (ch == '_') ch = '-';
    return s;
}

std::string Device::cultureName() {
    if (!overrideName().empty()) return overrideName();
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // The first non-empty variable decides: LC_ALL set to "C" gives en-US whatever LANG holds.
        if (v && *v) return cultureFromLocale(v);
    }
    return "en-US";
}

}  // namespace eng
