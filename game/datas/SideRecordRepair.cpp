// Load-time repair of the side records (the wheels, the online reward, the cases): each value
// is held to the range the game can reach, so that a damaged or hand-edited record neither
// breaks a screen nor overflows at the next change. The original is kept by the loader.
#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "game/datas/CaseData.h"
#include "game/datas/CaseRules.h"
#include "game/datas/LotteryData.h"
#include "game/datas/OnlineData.h"

namespace {

// Far above any count a player reaches, far below where a sum overflows.
constexpr int kMaxCount = 1'000'000;

void holdCount(int& v, const char* name, std::vector<std::string>& fixes) {
    if (v >= 0 && v <= kMaxCount) return;
    const int was = v;
    v = std::clamp(v, 0, kMaxCount);
    fixes.push_back(std::string(name) + " " + std::to_string(was) + " set to " + std::to_string(v));
}

// The number a case key names when it is a plain decimal case number, else 0.
int caseNumber(const std::string& key) {
    int n = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
    if (ec != std::errc() || end != key.data() + key.size() || key.empty() || key[0] == '0' || key[0] == '-') return 0;
    return n >= cases::kFirstCase && n <= cases::kLastCase ? n : 0;
}

}  // namespace

void LotteryData::Repair(LotteryDataRunData& d, std::vector<std::string>& fixes) {
    holdCount(d.count, "count", fixes);
    holdCount(d.count2, "count2", fixes);
}

void OnlineData::Repair(OnlineDataRunData& d, std::vector<std::string>& fixes) {
    if (d.onlineLevel < 1 || d.onlineLevel > kMaxCount) {
        fixes.push_back("onlineLevel " + std::to_string(d.onlineLevel) + " set to 1");
        d.onlineLevel = 1;
    }
    // Seconds played today: never below 0, never past a day.
    constexpr std::int64_t kDay = 24 * 60 * 60;
    if (d.onlineTimeScend < 0 || d.onlineTimeScend > kDay) {
        fixes.push_back("onlineTimeScend " + std::to_string(d.onlineTimeScend) + " set to 0");
        d.onlineTimeScend = 0;
    }
}

void CaseData::Repair(CaseDataRunData& d, std::vector<std::string>& fixes) {
    rec::Dict<bool> kept;
    for (const auto& [key, open] : d.lvRecord) {
        if (caseNumber(key) == 0) {
            fixes.push_back("case \"" + key.substr(0, 32) + "\" does not exist, removed");
            continue;
        }
        kept[key] = open;
    }
    if (kept.size() != d.lvRecord.size()) d.lvRecord = std::move(kept);
}
