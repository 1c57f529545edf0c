/*
 * Stores the spin counts, reward flags and last spin date, and saves after each change it makes.
 * Dates are UTC days kept as text, so a day's start doesn't depend on the device's time zone.
 */
#include "game/datas/LotteryData.h"

#include <cstdio>

#include "engine/core/Clock.h"

namespace {

bool parseDate(const std::string& s, int& y, int& m, int& d) {
    char tail = 0;
    // The trailing %c catches anything after the day: 2024-05-06 fills three fields and passes,
    // 2024-05-06x fills four and is refused.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return false;
    return m >= 1 && m <= 12 && d >= 1 && d <= 31;
}

}  // namespace

std::string LotteryData::utcToday() {
    eng::LocalDateTime t = eng::toLocal(eng::Clock::current().nowUtcMs(), 0);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
    return buf;
}

LotteryDataRunData LotteryData::CreateData() {
    LotteryDataRunData d;
    d.lastSpinDateString = utcToday();
    return d;
}

void LotteryData::ResetSpinCountIfNeeded() {
    int y, m, d, ty, tm, td;
    if (!parseDate(GetData().lastSpinDateString, y, m, d)) return;
    parseDate(utcToday(), ty, tm, td);
    // Packed as digits, dates compare in calendar order: 2024-05-06 becomes 20240506. A stored
    // date of today or later keeps the count. Neither count2 nor the stored date changes here;
    // SetTimeNow moves the date.
    if (y * 10000 + m * 100 + d < ty * 10000 + tm * 100 + td) {
        GetData().count = 0;
        SaveData();
    }
}

int LotteryData::AddCount() {
    ++GetData().count;
    SaveData();
    return GetData().count;
}

int LotteryData::AddCount2() {
    ++GetData().count2;
    SaveData();
    return GetData().count2;
}

bool LotteryData::GetLotteryReward(int index) {
    auto& r = GetData().lotteryRewards;
    return index >= 0 && index < static_cast<int>(r.size()) && r[static_cast<std::size_t>(index)];
}

bool LotteryData::SetLotteryReward(int index, bool isGet) {
    auto& r = GetData().lotteryRewards;
    if (index < 0 || index >= static_cast<int>(r.size())) return false;
    r[static_cast<std::size_t>(index)] = isGet;
    SaveData();
    return r[static_cast<std::size_t>(index)];
}

std::string LotteryData::SetTimeNow() {
    GetData().lastSpinDateString = utcToday();
    SaveData();
    return GetData().lastSpinDateString;
}
