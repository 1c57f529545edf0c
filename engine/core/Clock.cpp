/*
 * Holds the current clock of the process and converts between UTC milliseconds, local date and
 * time, and ISO 8601 text. toLocal and fromLocal apply the offset around two day-count routines
 * that undo each other, and parseIso8601 ends in fromLocal. The clock sits in a function-local
 * static that starts as a SystemClock and changes only through install.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace eng {
namespace {
std::unique_ptr<Clock>& slot() {
    static std::unique_ptr<Clock> c = std::make_unique<SystemClock>();
    return c;
}

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t daysFromCivil(int y, unsigned m, unsigned d) {
    // Years run from March, so the leap day comes last and January and February belong to the year
    // before. For 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080
    // - 719468 = 0.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March: doy 306 gives mp 10, so January, and y goes up by one below.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe) + static_cast<int>(era) * 400 + (m <= 2);
}
}  // namespace

Clock& Clock::current() { return *slot(); }
// Destroys the previous clock, so references from current() must not be kept across this call. The
// new one must not be null, since current() dereferences it unchecked.
void Clock::install(std::unique_ptr<Clock> clock) { slot() = std::move(clock); }

std::int64_t SystemClock::nowUtcMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::localOffsetMinutes(std::int64_t utcMs) const {
    std::time_t t = static_cast<std::time_t>(utcMs / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

LocalDateTime toLocal(std::int64_t utcMs, int offsetMinutes) {
    std::int64_t ms = utcMs + static_cast<std::int64_t>(offsetMinutes) * 60000;
    // Rounds down, not towards zero, so that rem stays in 0..86399999: ms -1 gives day -1 and
    // 23:59:59.999.
    std::int64_t days = ms >= 0 ? ms / 86400000 : (ms - 86399999) / 86400000;
    std::int64_t rem = ms - days * 86400000;
    LocalDateTime t{};
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rem / 3600000);
    t.minute = static_cast<int>(rem / 60000 % 60);
    t.second = static_cast<int>(rem / 1000 % 60);
    t.millisecond = static_cast<int>(rem % 1000);
    return t;
}

std::int64_t fromLocal(const LocalDateTime& t, int offsetMinutes) {
    std::int64_t days = daysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day));
    std::int64_t ms = days * 86400000 + t.hour * 3600000LL + t.minute * 60000LL + t.second * 1000LL + t.millisecond;
    return ms - static_cast<std::int64_t>(offsetMinutes) * 60000;
}

bool parseIso8601(const std::string& text, std::int64_t& utcMs, int& offsetMinutes, bool& hasOffset) {
    LocalDateTime t{};
    int consumed = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                    &t.second, &consumed) != 6) {
        consumed = 0;
        // A date alone means midnight. A cut-off time such as "2026-12-23T08" also matches here,
        // but its rest "T08" is rejected below.
        if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &t.year, &t.month, &t.day, &consumed) != 3) return false;
    }
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 60)
        return false;
    std::string rest = text.substr(static_cast<size_t>(consumed));
    offsetMinutes = 0;
    hasOffset = false;
    if (rest == "Z") {
        hasOffset = true;
    } else if (!rest.empty()) {
        int oh = 0, om = 0;
        char sign = rest[0];
        if ((sign != '+' && sign != '-') || std::sscanf(rest.c_str() + 1, "%2d:%2d", &oh, &om) != 2 || rest.size() != 6)
            return false;
        // "-03:30" gives -(3 * 60 + 30) = -210.
        offsetMinutes = (oh * 60 + om) * (sign == '-' ? -1 : 1);
        hasOffset = true;
    }
    utcMs = fromLocal(t, offsetMinutes);
    return true;
}

}  // namespace eng
