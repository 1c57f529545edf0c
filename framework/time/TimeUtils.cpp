/*
 * Reads the engine's current clock and formats times, durations and ages as text. The clock
 * readers here all go through GetTimeStampMilliSecond, so they follow whichever clock is current.
 * The duration formatters take plain seconds and never touch the clock.
 */
#include "framework/time/TimeUtils.h"

#include <cstdio>
#include <stdexcept>

#include "framework/core/Placeholders.h"

namespace fw {
namespace {
// Countdowns never show a negative time: a deadline in the past reads as zero.
std::int64_t notNegative(std::int64_t v) { return v < 0 ? 0 : v; }

std::string twoDigits(std::int64_t v) {
    // Two is a minimum width: 5 gives "05", 100 stays "100".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
    return buf;
}

// Sortable form of a local date-time.
long long orderOf(const eng::LocalDateTime& t) {
    return ((eng::daysSinceEpoch(t.year, t.month, t.day) * 24 + t.hour) * 60 + t.minute) * 60000LL + t.second * 1000LL +
           t.millisecond;
}
}  // namespace

std::int64_t TimeUtils::GetTimeStampMilliSecond() { return eng::Clock::current().nowUtcMs(); }

std::int64_t TimeUtils::GetTimeBySecond() { return GetTimeStampMilliSecond() / 1000; }

eng::LocalDateTime TimeUtils::localNow() {
    const std::int64_t now = GetTimeStampMilliSecond();
    // The offset is asked for the same instant that is converted, so both agree around an offset
    // change.
    return eng::toLocal(now, eng::Clock::current().localOffsetMinutes(now));
}

std::string TimeUtils::nowTime() {
    const auto t = localNow();
    char buf[32];
    // The result ends with a space after the day.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d ", t.year, t.month, t.day);
    return buf;
}

std::string TimeUtils::SecondToHourStr2() {
    const auto t = localNow();
    return twoDigits(t.hour) + ":" + twoDigits(t.minute);
}

std::string TimeUtils::SecondToHours(std::int64_t second_num) {
    second_num = notNegative(second_num);
    const std::int64_t m = second_num / 60, s = second_num % 60;
    // Minutes are not wrapped into hours: 3725 gives "62:05".
    const std::string minutes = (second_num < 600 ? "0" : "") + std::to_string(m);
    const std::string seconds = (s < 10 ? "0" : "") + std::to_string(s);
    return minutes + ":" + seconds;
}

std::string TimeUtils::SecondToHourStr(std::int64_t seconds) {
    seconds = notNegative(seconds);
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60);
}

std::string TimeUtils::SecondToMinuteStr(std::int64_t seconds) {
    seconds = notNegative(seconds);
    // Whole hours are dropped: 3725 gives "02:05".
    return twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60);
}

std::string TimeUtils::TimeToChinese(std::int64_t timeInSeconds) {
    return TimeAgo(timeInSeconds, {"{0}天前", "{0}小时前", "{0}分钟前", "{0}秒前"});
}

std::string TimeUtils::TimeAgo(std::int64_t timeInSeconds, const AgoFormats& f) {
    if (timeInSeconds <= 0) return "";
    std::int64_t d = GetTimeBySecond() - timeInSeconds;
    // A time in the future, or this very second, reads as one second ago.
    if (d <= 1) d = 1;
    auto fill = [](const std::string& format, std::int64_t n) { return fillPlaces(format, {std::to_string(n)}); };
    // The largest unit that fits is used, rounded down: 7199 seconds gives 1 hour.
    if (d >= 86400) return fill(f.days, d / 86400);
    if (d >= 3600) return fill(f.hours, d / 3600);
    if (d >= 60) return fill(f.minutes, d / 60);
    return fill(f.seconds, d);
}

int TimeUtils::CalculateLoginDays(const eng::LocalDateTime& firstLoginDate, const eng::LocalDateTime& currentDate) {
    // Compares down to the millisecond, so an earlier hour of the same day throws too.
    if (orderOf(currentDate) < orderOf(firstLoginDate)) throw std::invalid_argument("当前日期不能早于第一次登录日期。");
    const std::int64_t days = eng::daysSinceEpoch(currentDate.year, currentDate.month, currentDate.day) -
                              eng::daysSinceEpoch(firstLoginDate.year, firstLoginDate.month, firstLoginDate.day);
    // Counts calendar dates, both ends included: the same day is 1, and 23:59 to 00:01 the next
    // day is 2.
    return static_cast<int>(days + 1);
}

}  // namespace fw
