/*
 * Builds and maintains the message list from the player's role records. The first showing
 * subscribes to the bus and loads the row template; its arrival triggers InitItems, which makes
 * the rows once, in displayOrder. Row contents pass through a TalkConfig: talkConfigFor fills it
 * from the records, the event handlers fill it for a new role or line, and UpdateItem alone writes
 * it to the nodes. Each row carries its role id in its button's customData, which is how taps and
 * events find their way between row and role.
 */
#include "game/ui/messenger/Panel1.h"

#include <algorithm>

#include "engine/assets/Props.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"
#include "framework/widgets/BaseButton.h"
#include "framework/views/IView.h"
#include "framework/events/Listener.h"
#include "framework/records/RecordFields.h"
#include "framework/assets/CustomBundle.h"
#include "framework/events/ObserverMgr.h"
#include "framework/audio/SFXMgr.h"
#include "framework/time/TimeUtils.h"
#include "game/config/Events.h"
#include "game/config/RoleState.h"
#include "game/config/SFXID.h"
#include "game/config/VID.h"
#include "game/datas/ChatRules.h"
#include "game/datas/UserData.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/TextIds.h"
#include "game/mgr/TextStrUtils.h"
#include "game/ui/messenger/MessengerUi.h"

namespace {


// Reads back the id that newItem stored. The pointer form of any_cast gives null instead of
// throwing when customData holds another type or nothing, so 0 stands for no role.
int roleIdOf(eng::Node* item) {
    auto* b = item ? item->getComponent<fw::BaseButton>() : nullptr;
    const int* id = b ? std::any_cast<int>(&b->customData) : nullptr;
    return id ? *id : 0;
}

}  // namespace

void Panel1::readProps(const eng::Props& props) { rowTemplate = props.getString("rowTemplate", rowTemplate); }

const eng::FieldTable* Panel1::fields() const {
    static const eng::Fields<Panel1> table{
        {"btn_template", &Panel1::btn_template},
    };
    return &table;
}

// Reorders the caller's vector itself and returns pointers into it. They hold only until that
// vector grows, shrinks or is sorted again, so use them at once and do not keep them.
std::vector<RoleData*> Panel1::displayOrder(std::vector<RoleData>& roles) {
    // Newest first; neighbours swap only when the earlier one is strictly older, so equal
    // times keep their stored order.
    const std::size_t n = roles.size();
    // After pass i the i + 1 oldest roles have settled at the end, which is why the inner loop
    // stops n - i short of repeating them.
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = 0; j + 1 < n - i; ++j)
            if (roles[j].UpdateTime < roles[j + 1].UpdateTime) std::swap(roles[j], roles[j + 1]);
    std::vector<RoleData*> order;
    for (RoleData& r : roles) {
        // Inserting at the front reverses the waiting roles among themselves. With A (time 50,
        // waiting), B (40) and C (30, waiting) the list grows as A, then A B, then C A B.
        if (chat::awaitsPlayer(r.State)) order.insert(order.begin(), &r);
        else order.push_back(&r);
    }
    return order;
}

bool Panel1::talkConfigFor(const RoleData& role, TalkConfig& out) {
    DataMgr* data = msgui::data();
    UserData* u = msgui::user();
    if (!data || !u) return false;
    // Two lookups lead to the text: the talk's last record, then the script line at that record's
    // Index. If either is missing, `out` is left untouched.
    const TalkRecordData* r = u->GetRoleLastTalk(role.RoleId, role.CurTalkId);
    const TalkList* line = r ? data->getRoleTalkByIndex(role.RoleId, role.CurTalkId, r->Index) : nullptr;
    if (!line) return false;
    out = TalkConfig{};
    if (const RoleCfgData* cfg = data->getRoleConfig(role.RoleId)) {
        out.icon_image = data->getResourcePath(cfg->res_id);
        out.name_label = cfg->name;
        out.sex_image = cfg->sex;
        out.age_label = cfg->age;
    }
    // A negative id means no voice clip to shownReply, which tests for ids above 0, so it is
    // stored as 0.
    out.audio_id = line->audioid < 0 ? 0 : line->audioid;
    switch (role.State) {
    case RoleState::reply:
        out.reply_label = u->LineText(*line);
        // Reply 0 shows the role's line as well; only a later reply shows the player's words.
        if (r->Choose > 0 && r->Choose < static_cast<int>(line->choose_list.size()))
            out.reply_label = line->choose_list[static_cast<std::size_t>(r->Choose)].talk;
        // In this state the row carries the player's time, even when reply 0 leaves the role's
        // line showing.
        out.time_label = r->PlayerTime;
        break;
    case RoleState::Wait_to_replay:
    case RoleState::STATE_WAIT:
        out.reply_label = u->LineText(*line);
        out.red_1 = 1;
        out.time_label = r->RoleTime;
        break;
    case RoleState::STATE_DEFEAT:
        out.reply_label = "00:00:00";
        out.skull_image = 1;
        break;
    default:  // STATE_END and anything unknown
        out.reply_label = u->LineText(*line);
        out.time_label = r->RoleTime;
        break;
    }
    return true;
}

std::string Panel1::shownReply(const std::string& reply, int audioId) {
    if (audioId > 0) return TextStrUtils::GetString(TextIds::voiceLinePreview);
    // Larger text holds fewer characters on the row's one line.
    const int room = static_cast<int>(static_cast<float>(kShortReply) / std::max(1.0f, eng::Text::sizeFactor));
    // The limit shrinks with enlarged text but never rises above kShortReply. At a size factor of
    // 1.5 it is 18 / 1.5 = 12, so 12 units pass whole and 13 become the first 12 plus dots. Units
    // are UTF-16, so an emoji outside the basic plane counts as two.
    if (eng::utf8::utf16Length(reply) > room) return eng::utf8::utf16Prefix(reply, room) + "...";
    return reply;
}

void Panel1::onFirstShown() {
    if (auto* bus = fw::ObserverMgr::Instance()) {
        bus->AddEventListener(fw::Listener::bind(this, &Panel1::OnAddChatItem));
        bus->AddEventListener(fw::Listener::bind(this, &Panel1::OnUpdateChatItem));
        bus->AddEventListener<events::RefreshLanguage>(fw::Listener::bind(this, &Panel1::OnRefreshLanguage));
        // onDestroyed unsubscribes only if this was set, so a panel that never found the bus has
        // nothing to undo.
        _listening = true;
    }
    // The template can arrive after the panel is destroyed, so the callback must not hold a plain
    // `this`.
    eng::Weak<Panel1> self(this);
    TemplateRows::load(rowTemplate, [self](const std::shared_ptr<eng::TemplateAsset>& t) {
        Panel1* p = self.get();
        if (!p || !t) return;
        // The template has to be set before InitItems, because newItem makes its rows from it.
        p->_rows.set(t);
        p->InitItems();
    });
}

void Panel1::onDestroyed() {
    if (!_listening) return;
    if (auto* bus = fw::ObserverMgr::Instance()) {
        // Must name the same handlers as onFirstShown; one added there needs its removal here, or
        // the bus would keep a listener bound to a dead panel.
        bus->RemoveEventListener(fw::Listener::bind(this, &Panel1::OnAddChatItem));
        bus->RemoveEventListener(fw::Listener::bind(this, &Panel1::OnUpdateChatItem));
        bus->RemoveEventListener<events::RefreshLanguage>(fw::Listener::bind(this, &Panel1::OnRefreshLanguage));
    }
    _listening = false;
}

eng::Node* Panel1::newItem(int roleId, bool atTop) {
    eng::Node* placeholder = btn_template.get();
    // Rows become siblings of the placeholder, or children of the panel's own node when there is
    // no placeholder.
    eng::Node* item = _rows.make(placeholder ? placeholder->parent() : node());
    if (!item) return nullptr;
    if (atTop) item->setAsFirstSibling();
    fw::BaseButton* b = msgui::button(item);
    // Stored as a plain int, the exact type roleIdOf asks for; a long or an enum here would read
    // back as 0.
    b->customData = roleId;
    b->AddEvent(fw::Listener::bind(this, &Panel1::OnClickItem));
    return item;
}

void Panel1::InitItems() {
    UserData* u = msgui::user();
    // Set only once a user exists, so a call without one can be repeated later, while a second
    // call after building adds no duplicate rows.
    if (!u || _built) return;
    _built = true;
    for (RoleData* role : displayOrder(u->GetRoleList())) {
        TalkConfig cfg;
        // A role whose record or script line cannot be found gets no row.
        if (!talkConfigFor(*role, cfg)) continue;
        eng::Node* item = newItem(role->RoleId, false);
        if (!item) return;
        UpdateItem(item, cfg);
        role_item_list.emplace_back(item);
    }
}

void Panel1::OnRefreshLanguage() {
    for (const auto& w : role_item_list) {
        eng::Node* item = w.get();
        const RoleData* role = item ? msgui::role(roleIdOf(item)) : nullptr;
        TalkConfig cfg;
        // Rows are refilled in place and keep their position. One whose role or line is no longer
        // found keeps its old text.
        if (role && talkConfigFor(*role, cfg)) UpdateItem(item, cfg);
    }
}

// Empty strings and zero counts hide their part of the row, and filled ones show it again, so the
// same row can be updated repeatedly without remnants of its former state.
void Panel1::UpdateItem(eng::Node* item, const TalkConfig& cfg) {
    if (!item) return;
    if (eng::Node* icon = item->findChild("icon")) {
        if (!cfg.icon_image.empty())
            msgui::loadInto(icon, fw::CustomBundle::ProfilePicture, "/" + cfg.icon_image + ".png");
        msgui::setActive(icon, !cfg.icon_image.empty());
    }
    if (eng::Node* name = item->findChild("name")) {
        msgui::setText(name, cfg.name_label);
        msgui::setActive(name, !cfg.name_label.empty());
    }
    if (eng::Node* msg = item->findChild("msg")) {
        msgui::setText(msg, shownReply(cfg.reply_label, cfg.audio_id));
        msgui::setActive(msg, !cfg.reply_label.empty());
    }
    if (eng::Node* red = item->findChild("red")) {
        msgui::setActive(red, cfg.red_1 > 0);
        if (cfg.red_1 > 0 && red->childCount() > 0) msgui::setText(red->child(0), std::to_string(cfg.red_1));
    }
    if (eng::Node* time = item->findChild("time")) {
        // The label "0" is replaced by the text from SecondToHourStr2; an empty label hides the
        // node instead.
        msgui::setText(time, cfg.time_label == "0" ? fw::TimeUtils::SecondToHourStr2() : cfg.time_label);
        msgui::setActive(time, !cfg.time_label.empty());
    }
    if (eng::Node* skull = item->findChild("skull_image")) msgui::setActive(skull, cfg.skull_image > 0);
}

eng::Node* Panel1::itemOf(int roleId) const {
    for (const auto& w : role_item_list)
        if (eng::Node* n = w.get(); n && roleIdOf(n) == roleId) return n;
    return nullptr;
}

void Panel1::iconAndName(int roleId, TalkConfig& cfg) const {
    DataMgr* data = msgui::data();
    if (const RoleCfgData* c = data ? data->getRoleConfig(roleId) : nullptr) {
        cfg.icon_image = data->getResourcePath(c->res_id);
        cfg.name_label = c->name;
    }
}

void Panel1::OnAddChatItem(const events::AddRole& e) {
    const int roleId = e.roleId;
    RoleData* role = msgui::role(roleId);
    eng::Log::debug("Panel1 ADD_ROLE " + std::to_string(roleId) + " " +
                   (role ? rec::toJson(*role).dump() : std::string("null")));
    if (!role || !_rows.ready() || !_built) return;  // a list built later includes the role
    TalkConfig cfg;
    iconAndName(roleId, cfg);
    UserData* u = msgui::user();
    // Without a record the row is still made, with the icon, name and red dot.
    if (const TalkRecordData* r = u ? u->GetRoleLastTalk(roleId, role->CurTalkId) : nullptr) {
        DataMgr* data = msgui::data();
        if (const TalkList* line = data ? data->getRoleTalkByIndex(roleId, role->CurTalkId, r->Index) : nullptr)
            cfg.reply_label = u->LineText(*line);
        cfg.time_label = r->RoleTime;
    }
    cfg.red_1 = 1;
    eng::Node* item = newItem(roleId, true);
    if (!item) return;
    UpdateItem(item, cfg);
    // Put first in the list to match its place on screen, where newItem made it the first sibling.
    role_item_list.insert(role_item_list.begin(), eng::Weak<eng::Node>(item));
}

void Panel1::OnUpdateChatItem(const events::RoleTalkReply& e) {
    const int roleId = e.roleId, talkId = e.talkId, index = e.index;
    eng::Node* item = itemOf(roleId);
    // A role without a row is ignored, as happens when the line arrives before InitItems has run.
    if (!item) return;
    TalkConfig cfg;
    iconAndName(roleId, cfg);
    DataMgr* data = msgui::data();
    UserData* u = msgui::user();
    // The line comes from the event's own talk and index, not from the role's last record as in
    // talkConfigFor.
    if (const TalkList* line = data && u ? data->getRoleTalkByIndex(roleId, talkId, index) : nullptr) {
        cfg.reply_label = u->LineText(*line);
        cfg.audio_id = line->audioid < 0 ? 0 : line->audioid;
    }
    cfg.red_1 = 1;
    cfg.time_label = e.time;
    UpdateItem(item, cfg);
    // The newest line goes on top, in the list and on screen, as a messenger does.
    for (auto it = role_item_list.begin(); it != role_item_list.end(); ++it)
        if (it->get() == item) {
            role_item_list.erase(it);
            // Erasing invalidates the iterator, so the loop has to end here.
            break;
        }
    role_item_list.insert(role_item_list.begin(), eng::Weak<eng::Node>(item));
    item->setAsFirstSibling();
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(SFXID::message);
}

void Panel1::OnClickItem(eng::Node* item) {
    const int roleId = roleIdOf(item);
    RoleData* role = msgui::role(roleId);
    if (!role) return;
    const int talkId = role->CurTalkId;
    // The state is read at the tap, so a talk lost since the row was drawn opens ChatFail. That
    // path sends no DisplayObject; the chat path sends false before opening.
    if (role->State == RoleState::STATE_DEFEAT) {
        msgui::openView(static_cast<int>(VID::ChatFail), static_cast<int>(VID::MainMenu), fw::Args{roleId, talkId, false});
        return;
    }
    if (auto* bus = fw::ObserverMgr::Instance()) bus->DispatchEvent(events::DisplayObject{false});
    msgui::openView(static_cast<int>(VID::ChatView), static_cast<int>(VID::MainMenu), fw::Args{roleId, talkId});
}
