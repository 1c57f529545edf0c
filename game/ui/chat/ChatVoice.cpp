/*
 * Turns chat lines and offered replies into sentences for the self-voicing, and remembers the last
 * announced line between calls.
 */
#include "game/ui/chat/ChatVoice.h"

#include "framework/speech/SelfVoicing.h"
#include "game/mgr/TextIds.h"
#include "game/mgr/TextStrUtils.h"

namespace chat {
namespace {
std::string g_lastLine;  // the waiting line whose replies were said last
}  // namespace

void voiceLine(const std::string& speaker, const std::string& line) {
    if (speaker.empty()) fw::SelfVoicing::say(line);
    else fw::SelfVoicing::say(TextStrUtils::Format(TextStrUtils::GetString(TextIds::spokenLine), {speaker, line}));
}

void voiceReplies(const std::string& line, const std::vector<std::string>& replies) {
    std::string list;
    // Numbers count positions, not spoken entries: {"Hi", "", "Bye"} gives "1，Hi；3，Bye".
    for (std::size_t i = 0; i < replies.size(); ++i)
        if (!replies[i].empty()) list += (list.empty() ? "" : "；") + std::to_string(i + 1) + "，" + replies[i];
    // An empty list leaves the memory untouched, so replies appearing later for that line are
    // still spoken.
    if (list.empty() || line == g_lastLine) return;
    g_lastLine = line;
    fw::SelfVoicing::say(TextStrUtils::Format(TextStrUtils::GetString(TextIds::spokenReplies), {list}));
}

}  // namespace chat
