#pragma once
// Clock and time-text helpers. "Now" is the engine's wall clock (eng::Clock::current()), so
// headless runs and tests decide what time it is; texts use the clock's local time zone.
#include <cstdint>
#include <string>

#include "engine/core/Clock.h"

namespace fw {

class TimeUtils {
public:
    // Unix milliseconds and whole seconds (truncated).
    static std::int64_t GetTimeStampMilliSecond();
    static std::int64_t GetTimeBySecond();
    static std::int64_t GetTimeBySecond2() { return GetTimeBySecond(); }
    // Today's local date as "yyyy-MM-dd " (with the trailing blank).
    static std::string nowTime();
    // The local time of day as "HH:mm" (shown on chat messages).
    static std::string SecondToHourStr2();
    // Countdown "mm:ss" with the minutes not reduced modulo 60: 65 -> "01:05", 3600 -> "60:00".
    static std::string SecondToHours(std::int64_t second_num);
    // "HH:mm:ss" and "mm:ss" (the minutes reduced modulo 60 in both).
    static std::string SecondToHourStr(std::int64_t seconds);
    static std::string SecondToMinuteStr(std::int64_t seconds);
    // How long ago a Unix time (seconds) was: "3天前", "2小时前", "5分钟前", "30秒前"; "" for 0 or less.
    static std::string TimeToChinese(std::int64_t timeInSeconds);
    // The same in formats of the shown script, each with "{0}" for the number.
    struct AgoFormats {
        std::string days, hours, minutes, seconds;
    };
    static std::string TimeAgo(std::int64_t timeInSeconds, const AgoFormats& formats);
    // Day number of `currentDate` counted from `firstLoginDate` by calendar date (the first
    // day is 1). Throws std::invalid_argument with "当前日期不能早于第一次登录日期。" when the
    // current date is the earlier one.
    static int CalculateLoginDays(const eng::LocalDateTime& firstLoginDate, const eng::LocalDateTime& currentDate);

    // The local date and time of now.
    static eng::LocalDateTime localNow();
};

}  // namespace fw
