// The save-record reader on any text: it never crashes, and a record it accepts writes out to a
// text that reads back to the very same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/records/RecordFields.h"
#include "game/datas/UserRunData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    UserRunData first;
    rec::Notes notes;
    if (!rec::readText(text, first, notes)) return 0;
    const std::string written = rec::writeText(first);
    UserRunData second;
    rec::Notes again;
    if (!rec::readText(written, second, again) || rec::writeText(second) != written || !again.empty()) std::abort();
    return 0;
}
