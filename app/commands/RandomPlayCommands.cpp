#include "app/commands/RandomPlayCommands.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "app/RunnerHost.h"
#include "app/ScenarioRunner.h"
#include "app/commands/VidNames.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "framework/events/ObserverMgr.h"
#include "framework/views/ViewEvents.h"
#include "framework/views/ViewMgr.h"
#include "framework/records/CacheUtils.h"
#include "game/config/RoleState.h"
#include "game/config/VID.h"
#include "game/datas/ChatRules.h"
#include "game/datas/UserRunData.h"
#include "game/excel/TalkContent.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/chat/ChatView.h"
#include "game/ui/levels/DragObject.h"
#include "game/ui/messenger/Panel1.h"

namespace app {
namespace {

// Screens seen open, each with the times the view manager announced its opening (0: only
// found open); kept over restarts, as a run's whole tally. The random-play commands share one.
class ScreenTally : public std::enable_shared_from_this<ScreenTally> {
public:
    // Counts the open views, and follows the view manager's open announcements so that screens
    // open only for a moment (a loading cover, a toast) count too. The bus is made anew at each
    // start: the token, held by the bus's copy of the listener, tells when to listen again.
    void noteOpenViews() {
        follow();
        auto* views = fw::ViewMgr::Instance();
        if (!views) return;
        for (auto& [vid, weak] : views->uistatck)
            if (weak.get()) _seen.try_emplace(vidName(vid), 0);
    }
    const std::map<std::string, long>& seen() const { return _seen; }

private:
    void follow() {
        auto* bus = fw::ObserverMgr::Instance();
        if (!bus || !_listening.expired()) return;
        auto token = std::make_shared<int>(0);
        _listening = token;
        bus->AddEventListener<fw::ViewOpened>(
            fw::Listener::fromLambda(nullptr, [self = weak_from_this(), token](const fw::ViewOpened& e) {
                if (auto tally = self.lock()) ++tally->_seen[vidName(e.uid)];
            }));
    }

    std::map<std::string, long> _seen;
    std::weak_ptr<int> _listening;
};

bool answers(const eng::Node* n, unsigned bit) {
    for (const auto& c : n->components())
        if ((c->pointerMask() & bit) && c->isActiveAndEnabled()) return true;
    return false;
}

// The node a press at its centre would reach: the nearest node from the topmost hit upwards
// that answers the pointer event `bit` (as the input does it), null when none does.
eng::Node* reachedBy(eng::Node* hit, unsigned bit) {
    for (eng::Node* n = hit; n; n = n->parent())
        if (answers(n, bit)) return n;
    return nullptr;
}

eng::Vec2 centre(eng::Node* n) {
    const eng::Rect r = n->localRect();
    return n->localToWorld().apply({r.x + r.w / 2, r.y + r.h / 2});
}

// What a player can press now (`bit` PClick: buttons, the rows of an open dropdown list;
// PDrag: items to drag): shown, and what a press at its centre reaches.
void collect(RunnerHost& host, eng::Node* n, unsigned bit, std::vector<eng::Node*>& out) {
    if (!n->activeInHierarchy()) return;
    if (answers(n, bit) && reachedBy(host.hitTest(centre(n)), bit) == n) out.push_back(n);
    for (int i = 0; i < n->childCount(); ++i) collect(host, n->child(i), bit, out);
}

std::string joined(const std::vector<std::string>& a) {
    std::string s;
    for (const auto& w : a) s += (s.empty() ? "" : " ") + w;
    return s;
}

bool parseIndex(const std::string& text, unsigned long& out) {
    return std::from_chars(text.data(), text.data() + text.size(), out).ec == std::errc() && !text.empty();
}

// Where an item goes: onto its drop target (a level's scene), or the point `spot` picks on a
// grid over the whole screen, most of which is no target.
constexpr int kGridColumns = 8, kGridRows = 12;
bool dropPoint(eng::Node* root, eng::Node* item, const unsigned long* spot, eng::Vec2& out) {
    if (!spot) {
        auto* d = item->getComponent<DragObject>();
        eng::Node* target = d ? d->targetRect.get() : nullptr;
        if (!target || !target->activeInHierarchy()) return false;
        out = centre(target);
        return true;
    }
    const eng::Rect r = root->localRect();
    const int column = static_cast<int>(*spot % kGridColumns), row = static_cast<int>(*spot / kGridColumns % kGridRows);
    out = root->localToWorld().apply({r.x + r.w * (column + 0.5f) / kGridColumns, r.y + r.h * (row + 0.5f) / kGridRows});
    return true;
}

ChatView* openChat() {
    auto* vm = fw::ViewMgr::Instance();
    auto* view = vm ? dynamic_cast<ChatView*>(vm->openView(static_cast<int>(VID::ChatView))) : nullptr;
    return view && view->isOpened() ? view : nullptr;
}

// The role to talk with next: one waiting for the player first, else one still typing, else one
// whose talk was lost; a role whose talk was won waits for the story to go on elsewhere.
const RoleData* nextRole(UserData& user) {
    const RoleData* pick = nullptr;
    int rank = 0;
    for (const RoleData& r : user.GetRoleList()) {
        const int mine = chat::awaitsPlayer(r.State) ? 3 : r.State == RoleState::reply ? 2 : r.State == RoleState::STATE_DEFEAT ? 1 : 0;
        if (mine > rank) {
            rank = mine;
            pick = &r;
        }
    }
    return pick;
}

// What is stored now (a completed save): chat lines delivered, replies given and talks won.
std::string storedProgress() {
    auto text = fw::CacheUtils::getData("UserData");
    if (!text) return "saved lines 0 replies 0 won 0";
    UserRunData d;
    rec::Notes notes;
    if (!rec::readText(*text, d, notes)) return "saved unreadable";
    long lines = 0, replies = 0, won = 0;
    for (const RoleData& r : d.RoleList)
        for (const TalkListData& t : r.TalkList) {
            lines += static_cast<long>(t.TalkRecord.size());
            for (const TalkRecordData& l : t.TalkRecord) replies += l.Choose != -1 ? 1 : 0;
            won += t.MaxLover > 0 ? 1 : 0;
        }
    return "saved lines " + std::to_string(lines) + " replies " + std::to_string(replies) + " won " + std::to_string(won);
}

}  // namespace

void addRandomPlayCommands(RunnerHost& host, ScenarioRunner& runner) {
    // Lives as long as the commands that hold it (the runner's, for the whole run).
    auto tally = std::make_shared<ScreenTally>();
    runner.addCommand("tap-any", [&host, tally](auto& a, auto&) -> std::string {
        unsigned long pick = 0;
        if (a.empty() || !parseIndex(a[0], pick))
            return "tap-any: expected a number N, got " + (a.empty() ? std::string("none") : "\"" + a[0] + "\"");
        tally->noteOpenViews();
        eng::Node* root = host.uiRoot();
        std::vector<eng::Node*> buttons;
        if (root) collect(host, root, eng::Component::PClick, buttons);
        if (buttons.empty()) return "tap-any: expected a button to tap, got none";
        const eng::Vec2 p = centre(buttons[pick % buttons.size()]);
        host.pointerDown(p);
        host.frames(1);
        host.pointerUp(p);
        host.frames(1);
        tally->noteOpenViews();
        return "";
    });
    // Drags the N-th item a player could drag now onto its drop target, or with SPOT to that
    // point of a grid over the screen (let go there, a level's item goes back to its place).
    runner.addCommand("drag-any", [&host, tally](auto& a, auto&) -> std::string {
        unsigned long pick = 0, spot = 0;
        if (a.empty() || a.size() > 2 || !parseIndex(a[0], pick) || (a.size() == 2 && !parseIndex(a[1], spot)))
            return "drag-any: expected arguments N [SPOT], two numbers, got \"" + joined(a) + "\"";
        tally->noteOpenViews();
        eng::Node* root = host.uiRoot();
        std::vector<eng::Node*> items;
        if (root) collect(host, root, eng::Component::PDrag, items);
        if (items.empty()) return "drag-any: expected an item to drag, got none";
        eng::Node* item = items[pick % items.size()];
        eng::Vec2 to;
        if (!dropPoint(root, item, a.size() == 2 ? &spot : nullptr, to))
            return "drag-any: expected a drop target for \"" + item->path() + "\", got none";
        const eng::Vec2 from = centre(item);
        host.pointerDown(from);
        host.frames(1);
        constexpr int kSteps = 10;
        for (int i = 1; i <= kSteps; ++i) {
            host.pointerMove(from + (to - from) * (static_cast<float>(i) / kSteps));
            host.frames(1);
        }
        host.pointerUp(to);
        host.frames(1);
        tally->noteOpenViews();
        return "";
    });
    // Picks the reply that scores best on the open chat, as `reply` would pick it.
    runner.addCommand("reply-best", [&runner](auto&, auto&) -> std::string {
        ChatView* view = openChat();
        const TalkListData* talk = view ? view->talkData() : nullptr;
        const TalkList* line = talk && !talk->TalkRecord.empty() && view->talkConfig()
                                   ? chat::lineOf(*view->talkConfig(), talk->TalkRecord.back().Index) : nullptr;
        if (!line || line->choose_list.empty()) return "reply-best: expected a question on the open chat, got none";
        std::size_t best = 0;
        for (std::size_t i = 1; i < line->choose_list.size(); ++i)
            if (line->choose_list[i].score > line->choose_list[best].score) best = i;
        if (runner.runText("reply-best", "reply " + std::to_string(best)) != 0) return runner.lastError();
        return "";
    });
    // Opens the chat of the role to talk with next (see nextRole), closing another open chat. A
    // lost talk is taken up where the player takes it up: its row in the messenger's list, whose
    // tap brings back the dialog that offers to try again (the chat of a lost talk offers nothing).
    runner.addCommand("chat-next", [&host, tally](auto&, auto&) -> std::string {
        UserData* user = UserSaveUtil::user();
        auto* vm = fw::ViewMgr::Instance();
        if (!user || !vm) return "chat-next: expected the game running, got none";
        const RoleData* role = nextRole(*user);
        if (!role) return "chat-next: expected a role with a talk going on, got none";
        const int roleId = role->RoleId, talkId = role->CurTalkId;
        const bool lost = role->State == RoleState::STATE_DEFEAT;
        if (ChatView* open = openChat()) {
            if (!lost && open->role_id == roleId && open->talk_id == talkId) return "";
            vm->CloseViewById(static_cast<int>(VID::ChatView));
            host.settle(5);
        }
        if (lost) {
            if (!vm->openView(static_cast<int>(VID::MainMenu))) {
                vm->OpenView(static_cast<int>(VID::MainMenu), static_cast<int>(VID::HomePage));
                host.settle(5);
            }
            fw::IView* menu = vm->openView(static_cast<int>(VID::MainMenu));
            Panel1* list = menu ? menu->node()->getComponentInChildren<Panel1>(true) : nullptr;
            eng::Node* row = list ? list->itemOf(roleId) : nullptr;
            if (!row) return "chat-next: expected the row of role " + std::to_string(roleId) + " in the messenger's list, got none";
            list->OnClickItem(row);
            host.settle(5);
            tally->noteOpenViews();
            return "";
        }
        fw::Args args;
        args.push(roleId);
        args.push(talkId);
        vm->OpenView(static_cast<int>(VID::ChatView), -1, args);
        host.settle(5);
        tally->noteOpenViews();
        return "";
    });
    // Prints what the store holds now, flushed, so that a killed run has told it (scripts/kill-test).
    runner.addCommand("print-saved", [](auto&, auto&) -> std::string {
        std::printf("%s\n", storedProgress().c_str());
        std::fflush(stdout);
        return "";
    });
    runner.addCommand("screens-reached", [tally](auto& a, auto&) -> std::string {
        if (a.empty()) return "screens-reached: expected arguments FILE, got none";
        tally->noteOpenViews();
        std::ofstream out(a[0]);
        for (const auto& [name, count] : tally->seen()) out << name << " " << count << "\n";
        if (!out) return "screens-reached: expected to write \"" + a[0] + "\", got a write error";
        return "";
    });
}

}  // namespace app
