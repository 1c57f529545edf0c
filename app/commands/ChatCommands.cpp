/*
 * Answers a question on the chat screen by tapping the same buttons a player would. replyCommand
 * first checks the chat data, so that a reply that is not on offer fails with a clear reason. It
 * then writes a short scenario of taps and runs it on the same runner that called it.
 */
#include "app/commands/ChatCommands.h"

#include <charconv>
#include <string>

#include "app/ScenarioRunner.h"
#include "engine/core/Node.h"
#include "framework/views/ViewMgr.h"
#include "game/config/RoleState.h"
#include "game/config/VID.h"
#include "game/datas/ChatRules.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/chat/ChatView.h"

namespace app {
namespace {

// Path of a node below the UI root, as the runner's `tap` finds it.
std::string pathBelowRoot(const eng::Node* n) {
    std::string path;
    // Stops at the node without a parent, whose name is left out, since `tap` searches from there.
    for (; n && n->parent(); n = n->parent()) path = path.empty() ? n->name() : n->name() + "/" + path;
    return path;
}

std::string replyCommand(ScenarioRunner& runner, const std::vector<std::string>& a) {
    int n = -1;
    if (a.empty()) return "expected arguments N, got 0 argument(s)";
    auto [p, ec] = std::from_chars(a[0].data(), a[0].data() + a[0].size(), n);
    // The whole word must be the number: "2x" and "-1" are both refused.
    if (ec != std::errc() || p != a[0].data() + a[0].size() || n < 0) return "expected a reply number from 0, got \"" + a[0] + "\"";
    auto* vm = fw::ViewMgr::Instance();
    auto* view = vm ? dynamic_cast<ChatView*>(vm->openView(VID::ChatView)) : nullptr;
    if (!view || !view->isOpened()) return "expected an open chat screen, got none";
    const TalkListData* talk = view->talkData();
    const RoleData* role = view->roleData();
    const TalkRecordData* last = talk && !talk->TalkRecord.empty() ? &talk->TalkRecord.back() : nullptr;
    const TalkList* line = last && view->talkConfig() ? chat::lineOf(*view->talkConfig(), last->Index) : nullptr;
    const int offered = line ? static_cast<int>(line->choose_list.size()) : 0;
    // The role must be in one of these two states for a question to count as open.
    const bool waits = role && (role->State == RoleState::Wait_to_replay || role->State == RoleState::STATE_WAIT);
    // A Choose other than -1 means the last line already has its answer. Offered replies count
    // from 0, so with 3 of them N may be 0 to 2.
    if (!last || last->Choose != -1 || !waits || n >= offered)
        return "expected reply " + std::to_string(n) + " on the chat screen, got " +
               (!waits || !last || last->Choose != -1 ? std::string("no question waiting for a reply")
                                                      : std::to_string(offered) + " replies");
    // A reply can be on offer in the data while its row is inactive; tapping needs the row to be
    // visible.
    eng::Node* row = view->choices.get() ? view->choices->child(n) : nullptr;
    if (!row || !row->activeSelf()) return "expected reply " + std::to_string(n) + " on the chat screen, got it hidden by help";
    // Open the panel as the player does, then tap the row.
    std::string script;
    // The panel is opened only when extNum is 0, and the wait lets it open before the row is
    // tapped.
    if (view->extNum() == 0) script += "tap " + pathBelowRoot(view->btnReply.get()) + "\nwait 0.3\n";
    script += "tap " + pathBelowRoot(row) + "\n";
    if (runner.runText("reply", script) != 0) {
        const std::string& err = runner.lastError();
        // Drops the "FILE:LINE: " in front, because the outer run adds its own: "reply:2: expected
        // a" becomes "expected a".
        const auto at = err.find(": ", err.find(':') + 1);
        return at == std::string::npos ? err : err.substr(at + 2);
    }
    return "";
}

}  // namespace

void addChatCommands(ScenarioRunner& runner) {
    runner.addCommand("reply", [&runner](const std::vector<std::string>& a, const std::string&) { return replyCommand(runner, a); });
}

}  // namespace app
