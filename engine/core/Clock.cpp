/*
 * Holds the process's current clock and converts between UTC milliseconds, calendar fields and ISO
 * 8601 text. The conversions take the offset as an argument and read neither the clock nor the
 * time zone. Parsing fills calendar fields and hands them to fromLocal(), which counts days
 * through daysSinceEpoch().
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace eng {
namespace {
// Created on first use, so code running during static initialization can already ask for the
// clock.
std::unique_ptr<Clock>& slot() {
    static std::unique_ptr<Clock> c = std::make_unique<SystemClock>();
    return c;
}

}  // namespace

Clock& Clock::current() { return *slot(); }
// Destroys the previous clock, so references from an earlier current() must not be kept. `clock`
// must not be null, as current() dereferences it.
void Clock::install(std::unique_ptr<Clock> clock) { slot() = std::move(clock); }

std::int64_t SystemClock::nowUtcMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::localOffsetMinutes(std::int64_t utcMs) const {
    std::time_t t = static_cast<std::time_t>(utcMs / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is in seconds east of UTC: 19800 becomes 330 minutes.
    return static_cast<int>(local.tm_gmtoff / 60);
}

LocalDateTime toLocal(std::int64_t utcMs, int offsetMinutes) {
    using namespace std::chrono;
    const sys_time<milliseconds> local{milliseconds{utcMs} + minutes{offsetMinutes}};
    // Rounds down, not toward zero, so times before 1970 work: -1 ms falls on 1969-12-31 at
    // 23:59:59.999.
    const sys_days day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{local - day};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

std::int64_t fromLocal(const LocalDateTime& t, int offsetMinutes) {
    using namespace std::chrono;
    const milliseconds local = days{daysSinceEpoch(t.year, t.month, t.day)} + hours{t.hour} + minutes{t.minute} +
                               seconds{t.second} + milliseconds{t.millisecond};
    return (local - minutes{offsetMinutes}).count();
}

std::int64_t daysSinceEpoch(int year, int month, int day) {
    using namespace std::chrono;
    // Starting from the first keeps the date valid for any day number: "2024-02-31" is day 19754
    // plus 30, which is March 2.
    const year_month_day first{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)}, std::chrono::day{1}};
    return (sys_days{first} + days{day - 1}).time_since_epoch().count();
}

bool parseIso8601(const std::string& text, std::int64_t& utcMs, int& offsetMinutes, bool& hasOffset) {
    LocalDateTime t{};
    int consumed = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                    &t.second, &consumed) != 6) {
        // A date alone means midnight. An incomplete time such as "T08" stays in `rest` and is
        // refused below.
        consumed = 0;
        if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &t.year, &t.month, &t.day, &consumed) != 3) return false;
    }
    // Second 60 admits a leap second, which fromLocal() carries into the next minute.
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
        // Exactly six characters are wanted, so "+0800" fails. The sign covers hours and minutes
        // alike: "-05:30" gives -330.
        if ((sign != '+' && sign != '-') || std::sscanf(rest.c_str() + 1, "%2d:%2d", &oh, &om) != 2 || rest.size() != 6)
            return false;
        offsetMinutes = (oh * 60 + om) * (sign == '-' ? -1 : 1);
        hasOffset = true;
    }
    utcMs = fromLocal(t, offsetMinutes);
    return true;
}

}  // namespace eng
