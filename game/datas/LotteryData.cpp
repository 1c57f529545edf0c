/*
 * Draws the wheels' prizes and keeps the latest one as owed in the lottery record. A spin takes
 * its counter, picks a segment through the lottery rules, builds the prize and hands it to
 * keepOwed, which numbers it for the payment that follows. The gold count starts again on a later
 * UTC day, while the coin count and the chest marks stay.
 */
#include "game/datas/LotteryData.h"

#include <cstdio>

#include "engine/core/Clock.h"
#include "game/datas/SaturatingSum.h"

namespace {

bool parseDate(const std::string& s, int& y, int& m, int& d) {
    char tail = 0;
    // The extra %c catches trailing text: "2024-05-01x" converts four items instead of three and
    // is rejected.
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
    // Each date becomes one sortable number: 20240131 is below 20240201, so the count resets. A
    // stored day equal to or later than today, as after the clock is set back, keeps the count,
    // and so does an unreadable date.
    if (y * 10000 + m * 100 + d < ty * 10000 + tm * 100 + td) {
        GetData().count = 0;
        SaveData();
    }
}

int LotteryData::AddCount() {
    GetData().count = sums::add(GetData().count, 1);
    SaveData();
    return GetData().count;
}

int LotteryData::AddCount2() {
    GetData().count2 = sums::add(GetData().count2, 1);
    SaveData();
    return GetData().count2;
}

void LotteryData::keepOwed(lottery::Prize& p) {
    LotteryOwed& o = GetData().owed;
    // A numbered prize is paid once by number: at the top the numbers stop, and the player
    // record, which has paid that number, pays no more (an owed prize is never paid twice).
    o.seq = sums::add(o.seq, 1);
    o.gold = p.gold;
    o.coins = p.coins;
    o.map = p.map;
    o.animal = p.animal;
    p.seq = o.seq;
}

lottery::Prize LotteryData::SpinGold(const lottery::Owned& owned, const std::function<float()>& roll) {
    return operation([&] {
        // Raised before the draw, as the fixed-spin test expects: a stored 2 becomes 3 and lands
        // on the fixed segment.
        const int count = AddCount();
        // The day of the last spin: the count starts again on a later day, not at every start.
        GetData().lastSpinDateString = utcToday();
        const float r = lottery::goldSpinIsFixed(count) || !roll ? 0.0f : roll();
        lottery::Prize p = lottery::goldPrize(lottery::selectGoldSegment(count, r), owned);
        keepOwed(p);
        return p;
    });
}

lottery::Prize LotteryData::SpinCoin(int times, const lottery::Owned& owned, const std::function<float()>& roll) {
    return operation([&] {
        // Read before AddCount2 raises it: a stored 3 means this is the fourth spin, the fixed
        // one.
        const int count2 = GetData().count2;
        const float r = lottery::coinSpinIsFixed(count2) || !roll ? 0.0f : roll();
        lottery::Prize p = lottery::coinPrize(lottery::selectCoinSegment(count2, times, r), times, owned);
        AddCount2();
        keepOwed(p);
        return p;
    });
}

lottery::Prize LotteryData::ClaimChest(int index) {
    // Checked before the operation starts, so a refusal changes nothing and returns seq 0. It also
    // proves the index is in range for the kMilestoneGold lookup below.
    if (lottery::milestoneState(index, GetCount(), GetLotteryReward(index)) != lottery::Milestone::Claimable) return {};
    return operation([&] {
        SetLotteryReward(index, true);
        lottery::Prize p;
        p.gold = lottery::kMilestoneGold[static_cast<std::size_t>(index)];
        keepOwed(p);
        return p;
    });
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
