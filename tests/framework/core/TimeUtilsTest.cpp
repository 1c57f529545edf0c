/*
 * Checks the time texts and day counts of TimeUtils, and the calendar arithmetic of the engine
 * beneath them. The fixture installs a virtual clock shortly before local midnight, so the results
 * do not depend on the machine's time or zone. Tests that need another moment move that clock or
 * pass the dates in directly.
 */
#include <stdexcept>
#include <tuple>

#include "CoreFixture.h"
#include "framework/time/TimeUtils.h"

using fw::TimeUtils;

namespace {

class TimeUtilsTest : public fwtest::CoreTest {
protected:
    // 2026-03-01 23:59:30 local, at UTC+8.
    void SetUp() override {
        CoreTest::SetUp();
        // The offset is given in minutes, so 480 stands for UTC+8.
        eng::Clock::install(std::make_unique<eng::VirtualClock>(now, 480));
    }
    // Set when the fixture is constructed, so it is ready before SetUp uses it. The 250
    // milliseconds make the division to whole seconds drop something.
    const std::int64_t now = eng::fromLocal({2026, 3, 1, 23, 59, 30, 250}, 480);
};

TEST_F(TimeUtilsTest, ClockAndLocalTexts) {
    EXPECT_EQ(TimeUtils::GetTimeStampMilliSecond(), now);
    EXPECT_EQ(TimeUtils::GetTimeBySecond(), now / 1000);
    EXPECT_EQ(TimeUtils::GetTimeBySecond2(), now / 1000);
    EXPECT_EQ(TimeUtils::nowTime(), "2026-03-01 ");
    EXPECT_EQ(TimeUtils::SecondToHourStr2(), "23:59");
    // Moves to 00:00:01.25 on 2 March local time, while UTC is still at 16:00 on 1 March, so the
    // new date shows that the texts follow local time.
    static_cast<eng::VirtualClock&>(eng::Clock::current()).set(now + 31 * 1000);  // past local midnight
    EXPECT_EQ(TimeUtils::nowTime(), "2026-03-02 ");
    EXPECT_EQ(TimeUtils::SecondToHourStr2(), "00:00");
}

TEST_F(TimeUtilsTest, CountdownTexts) {
    struct Case {
        std::int64_t seconds;
        const char *hours, *hourStr, *minuteStr;
    };
    // The three formats differ from one hour on. For 3725 seconds the first counts on in minutes,
    // 62:05, the second splits off hours, 01:02:05, and the third leaves whole hours out, 02:05.
    // Hours do not wrap at 24: 360000 seconds are 100 hours.
    for (const Case& c : {Case{0, "00:00", "00:00:00", "00:00"}, Case{65, "01:05", "00:01:05", "01:05"},
                          Case{599, "09:59", "00:09:59", "09:59"}, Case{600, "10:00", "00:10:00", "10:00"},
                          Case{3600, "60:00", "01:00:00", "00:00"}, Case{3725, "62:05", "01:02:05", "02:05"},
                          Case{360000, "6000:00", "100:00:00", "00:00"},
                          Case{-5, "00:00", "00:00:00", "00:00"}}) {  // a passed deadline shows zero
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeUtils::SecondToHours(c.seconds), c.hours);
        EXPECT_EQ(TimeUtils::SecondToHourStr(c.seconds), c.hourStr);
        EXPECT_EQ(TimeUtils::SecondToMinuteStr(c.seconds), c.minuteStr);
    }
}

TEST_F(TimeUtilsTest, HowLongAgo) {
    const std::int64_t s = now / 1000;
    struct Case {
        std::int64_t at;
        const char* text;
    };
    // Zero and negative stamps give no text, and the present or a future moment counts as one
    // second ago. Larger units are rounded down: 3599 seconds are 59 minutes, and 12 days and 5
    // seconds are 12 days.
    for (const Case& c : {Case{0, ""}, Case{-3, ""}, Case{s, "1秒前"}, Case{s + 100, "1秒前"}, Case{s - 30, "30秒前"},
                          Case{s - 59, "59秒前"}, Case{s - 60, "1分钟前"}, Case{s - 3599, "59分钟前"},
                          Case{s - 3600, "1小时前"}, Case{s - 86399, "23小时前"}, Case{s - 86400, "1天前"},
                          Case{s - 86400 * 12 - 5, "12天前"}}) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(TimeUtils::TimeToChinese(c.at), c.text);
    }
}

TEST_F(TimeUtilsTest, LoginDaysCountCalendarDates) {
    const eng::LocalDateTime first{2026, 2, 27, 23, 50, 0, 0};
    struct Case {
        eng::LocalDateTime current;
        int day;
    };
    // Each midnight passed adds a day, however short the time: 23:50 to 00:01 is eleven minutes
    // and already day 2. The first day counts as 1, so the same date 365 days later is day 366.
    for (const Case& c : {Case{{2026, 2, 27, 23, 50, 0, 0}, 1}, Case{{2026, 2, 27, 23, 59, 59, 0}, 1},
                          Case{{2026, 2, 28, 0, 1, 0, 0}, 2}, Case{{2026, 3, 1, 0, 0, 0, 0}, 3},
                          Case{{2027, 2, 27, 8, 0, 0, 0}, 366}}) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(TimeUtils::CalculateLoginDays(first, c.current), c.day);
    }
    try {
        // One second earlier on the same date is already refused, so the check compares the time
        // of day as well as the date.
        TimeUtils::CalculateLoginDays(first, {2026, 2, 27, 23, 49, 59, 0});
        FAIL() << "an earlier current date must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "当前日期不能早于第一次登录日期。");
    }
}

// Leap years (2000 is one, 1900 and 2100 are not), dates before 1970, and a day past the
// month's end running on, as a date-time read from a file may name one.
TEST(CalendarDays, CountFromTheEpoch) {
    const struct {
        int y, m, d;
        std::int64_t days;
    } cases[] = {{1970, 1, 1, 0},       {1969, 12, 31, -1},   {2000, 3, 1, 11017}, {2024, 2, 29, 19782},
                 {2024, 2, 31, 19784},  {1900, 3, 1, -25508}, {2100, 12, 31, 47846}};
    // A day past the end of the month counts on into the next: 31 February 2024 is two days after
    // the 29th, 19782 + 2 = 19784.
    for (const auto& c : cases) EXPECT_EQ(eng::daysSinceEpoch(c.y, c.m, c.d), c.days) << c.y << "-" << c.m << "-" << c.d;
    // Converts to a time stamp and back at UTC+8; the 1969 date does so through a negative stamp.
    for (const eng::LocalDateTime t : {eng::LocalDateTime{2024, 2, 29, 23, 59, 59, 999}, eng::LocalDateTime{1969, 12, 31, 0, 0, 0, 0}}) {
        const eng::LocalDateTime back = eng::toLocal(eng::fromLocal(t, 480), 480);
        EXPECT_EQ(std::tie(back.year, back.month, back.day, back.hour, back.millisecond),
                  std::tie(t.year, t.month, t.day, t.hour, t.millisecond));
    }
}

}  // namespace
