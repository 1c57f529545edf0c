// The chat rules on hostile talks and records. The input is {"talk": a talk, "user": a player
// record}; both are read as the game reads them, the record goes through the load-time repair,
// and every rule is asked about every talk and line of the repaired record. Checks: the repair
// leaves nothing to repair a second time, and the rules never point outside the talk.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "framework/records/RecordFields.h"
#include "game/datas/ChatRules.h"
#include "game/datas/UserData.h"
#include "game/excel/TalkContent.h"

namespace {

template <class T>
bool readMember(const nlohmann::json& j, const char* name, T& out) {
    if (!j.contains(name)) return false;
    rec::Notes notes;
    return rec::readText(j[name].dump(), out, notes);
}

void checkText(const std::string& text) {
    const int length = eng::utf8::utf16Length(text);
    if (length < 0) std::abort();
    for (int units : {0, 1, 2, length / 2, length - 1, length, length + 1}) {
        const std::string prefix = eng::utf8::utf16Prefix(text, units);
        if (text.compare(0, prefix.size(), prefix) != 0) std::abort();
        if (units >= 0 && eng::utf8::utf16Length(prefix) > units) std::abort();
    }
}

void askEveryRule(const TalkContent& talk, const TalkListData& data, int roleId) {
    const int lines = static_cast<int>(talk.talk_list.size());
    const int next = chat::nextLineIndex(&talk, &data);
    if (next < -1 || next >= lines) std::abort();
    chat::isLost(talk, data.Lover);
    for (const TalkRecordData& r : data.TalkRecord) {
        const TalkList* line = chat::lineOf(talk, r.Index);
        if ((line != nullptr) != (r.Index >= 0 && r.Index < lines)) std::abort();
        chat::isFinalQuestion(talk, r.Index);
        chat::finalAnswered(talk, r);
        chat::isFinished(talk, r);
        const int offered = line ? static_cast<int>(line->choose_list.size()) : 0;
        for (int c = -1; c <= offered; ++c) {
            const ChooseList* reply = chat::replyOf(talk, r.Index, c);
            if ((reply != nullptr) != (c >= 0 && c < offered)) std::abort();
            chat::offersTakeBack(talk, data, roleId, r.Index, c);
            if (reply) {
                chat::hiddenByHelp(reply->score, r);
                checkText(reply->talk);
            }
        }
        if (line) checkText(line->talk);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!eng::jsonDepthWithin(text)) return 0;
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return 0;
    TalkContent talk;
    readMember(j, "talk", talk);
    UserRunData record;
    readMember(j, "user", record);

    UserData user;
    std::vector<std::string> fixes;
    user.Repair(record, fixes);
    std::vector<std::string> again;
    user.Repair(record, again);
    if (!again.empty()) std::abort();

    for (const RoleData& role : record.RoleList)
        for (const TalkListData& t : role.TalkList) askEveryRule(talk, t, role.RoleId);
    TalkListData bare;
    askEveryRule(talk, bare, 0);
    chat::offersRewards(static_cast<int>(talk.talk_list.size()));
    eng::Log::clear();
    return 0;
}
