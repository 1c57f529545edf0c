#pragma once
// Analytics reports. Every report goes through LotEvent; once-only names are remembered in the
// settings store (value "true" under the name) and never reported again.
#include <functional>
#include <string>

namespace fw {

class FBUtils {
public:
    static void LotEvent(const std::string& name, bool onlyOne);
    // Where reports go besides the local log: the ads layer installs its tracker here.
    static void setTracker(std::function<void(const std::string&)> tracker);
};

// The names of the start-up events.
struct FBEvent {
    static constexpr const char* dau = "dau";
    static constexpr const char* loading = "Loading";
    static constexpr const char* main = "main";
    static constexpr const char* HomePage = "HomePage";
};

}  // namespace fw
