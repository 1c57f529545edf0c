// The save-record reader on any text, for every stored record and every definition table: it
// never crashes, and a record it accepts writes out to a text that reads back to the very same
// record. For the save records also the load-time repair: a repaired record needs no second
// repair, and it too writes and reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/records/RecordFields.h"
#include "game/datas/CaseData.h"
#include "game/datas/LotteryData.h"
#include "game/datas/OnlineData.h"
#include "game/datas/UserData.h"
#include "game/definitions/OnlineRewardDefinition.h"
#include "game/definitions/PavilionDefinition.h"
#include "game/definitions/TitleDefinition.h"

namespace {

template <class T>
void roundTrips(const T& v) {
    const std::string written = rec::writeText(v);
    T again{};
    rec::Notes notes;
    if (!rec::readText(written, again, notes) || rec::writeText(again) != written || !notes.empty()) std::abort();
}

// Reads `text` as a T; false when it is not a record at all.
template <class T>
bool readsAs(const std::string& text, T& out) {
    rec::Notes notes;
    if (!rec::readText(text, out, notes)) return false;
    roundTrips(out);
    return true;
}

// The record's repair (without the content, as a test without data files) settles at once.
template <class Record, class T>
void repairSettles(T& data) {
    Record record;
    std::vector<std::string> fixes;
    record.Repair(data, fixes);
    std::vector<std::string> again;
    record.Repair(data, again);
    if (!again.empty()) std::abort();
    roundTrips(data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (UserRunData u; readsAs(text, u)) repairSettles<UserData>(u);
    if (LotteryDataRunData l; readsAs(text, l)) repairSettles<LotteryData>(l);
    if (OnlineDataRunData o; readsAs(text, o)) repairSettles<OnlineData>(o);
    if (CaseDataRunData c; readsAs(text, c)) repairSettles<CaseData>(c);
    { TitleDefinition t; readsAs(text, t); }
    { PavilionDefinition p; readsAs(text, p); }
    { OnlineRewardDefinition r; readsAs(text, r); }
    return 0;
}
