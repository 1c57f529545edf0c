/*
 * Keeps the online-reward step and time; each setter saves at once, and a stored date other than
 * today puts the step back to 1.
 */
#include "game/datas/OnlineData.h"

#include "framework/time/TimeUtils.h"

OnlineDataRunData OnlineData::CreateData() {
    OnlineDataRunData d;
    d.loginDate = fw::TimeUtils::nowTime();
    return d;
}

void OnlineData::InitData(bool) {
    const std::string today = fw::TimeUtils::nowTime();
    auto& d = GetData();
    // Any difference counts, so a clock set back restarts the steps too.
    if (d.loginDate != today) {
        d.loginDate = today;
        d.onlineLevel = 1;
        SaveData();
    }
}

int OnlineData::SetOnlineLevel(int val) {
    GetData().onlineLevel = val;
    SaveData();
    return GetData().onlineLevel;
}

std::int64_t OnlineData::SetOnlineTimeScend(std::int64_t val) {
    GetData().onlineTimeScend = val;
    SaveData();
    return GetData().onlineTimeScend;
}
