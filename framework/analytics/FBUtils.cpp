/*
 * Filters repeated once-only events, then sends a report to the debug log, the local analytics
 * record and, if one is installed, the tracker.
 */
#include "framework/analytics/FBUtils.h"

#include "engine/core/Log.h"
#include "engine/prefs/SettingsStore.h"
#include "framework/records/CacheUtils.h"
#include "framework/time/TimeUtils.h"

namespace fw {
namespace {
std::function<void(const std::string&)>& tracker() {
    static std::function<void(const std::string&)> t;
    return t;
}
}  // namespace

void FBUtils::setTracker(std::function<void(const std::string&)> t) { tracker() = std::move(t); }

void FBUtils::LotEvent(const std::string& name, bool onlyOne) {
    if (onlyOne) {
        // The event name itself is the settings key, so a once-only name must not match a key used
        // for something else.
        if (CacheUtils::getData(name) == "true") return;
        CacheUtils::saveData(name, "true");
    }
    eng::Log::debug("LotEvent " + name);
    // The desktop build keeps its own record of reports; `palace --analytics` lists it.
    CacheUtils::store().appendAnalytics(name, TimeUtils::GetTimeBySecond());
    if (tracker()) tracker()(name);
}

}  // namespace fw
