/*
 * Builds the contact list: single roles first, then a separator and the group chats. Both
 * templates are loaded on first showing, and onTemplate counts them in so that InitItems runs once
 * after the second, whichever arrives first. InitItems makes one row per friend and stores the
 * role id in its button, where the tap and language handlers read it back.
 */
#include "game/ui/messenger/Panel2.h"

#include "engine/assets/Props.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "framework/widgets/BaseButton.h"
#include "framework/events/Listener.h"
#include "framework/assets/CustomBundle.h"
#include "framework/events/ObserverMgr.h"
#include "game/config/Events.h"
#include "game/config/VID.h"
#include "game/datas/UserData.h"
#include "game/mgr/DataMgr.h"
#include "game/ui/messenger/MessengerUi.h"

void Panel2::readProps(const eng::Props& props) {
    rowTemplate = props.getString("rowTemplate", rowTemplate);
    groupTemplate = props.getString("groupTemplate", groupTemplate);
}

const eng::FieldTable* Panel2::fields() const {
    static const eng::Fields<Panel2> table{
        {"scrollViewContent", &Panel2::scrollViewContent},
        {"btn_template", &Panel2::btn_template},
        {"groupitem", &Panel2::groupitem},
    };
    return &table;
}

// Keeps the stored order within each half. Friends 3, 7 and 5 with only 7 a group give 3, 5,
// kSeparator, 7; without groups no separator is added. An id without a config counts as a person.
std::vector<int> Panel2::displayList(const std::vector<int>& friends) {
    std::vector<int> persons, groups;
    for (int id : friends) {
        const RoleCfgData* cfg = msgui::roleConfig(id);
        (cfg && cfg->group ? groups : persons).push_back(id);
    }
    if (!groups.empty()) persons.push_back(kSeparator);
    persons.insert(persons.end(), groups.begin(), groups.end());
    return persons;
}

void Panel2::onFirstShown() {
    if (auto* bus = fw::ObserverMgr::Instance()) {
        bus->AddEventListener<events::RefreshLanguage>(fw::Listener::bind(this, &Panel2::OnRefreshLanguage));
        _listening = true;
    }
    eng::Weak<Panel2> self(this);
    // Set before the first load starts, so a callback that comes back immediately still finds the
    // full count. It must equal the number of templates in the loop.
    _pending = 2;
    int which = 0;
    for (const std::string& name : {rowTemplate, groupTemplate}) {
        // `which` is captured by value and tells onTemplate the target: 0 for the rows, 1 for the
        // separator.
        TemplateRows::load(name, [self, which](const std::shared_ptr<eng::TemplateAsset>& t) {
            if (Panel2* p = self.get()) p->onTemplate(which, t);
        });
        ++which;
    }
}

void Panel2::onDestroyed() {
    if (!_listening) return;
    if (auto* bus = fw::ObserverMgr::Instance())
        bus->RemoveEventListener<events::RefreshLanguage>(fw::Listener::bind(this, &Panel2::OnRefreshLanguage));
    _listening = false;
}

void Panel2::OnRefreshLanguage() {
    for (const auto& w : role_item_list) {
        eng::Node* item = w.get();
        auto* b = item ? item->getComponent<fw::BaseButton>() : nullptr;
        const int* id = b ? std::any_cast<int>(&b->customData) : nullptr;
        // Only the name is written again; the separator is not in role_item_list and is therefore
        // passed over.
        if (const RoleCfgData* cfg = id ? msgui::roleConfig(*id) : nullptr) msgui::setText(item->findChild("name"), cfg->name);
    }
}

void Panel2::onTemplate(int which, const std::shared_ptr<eng::TemplateAsset>& t) {
    (which == 0 ? _rows : _groups).set(t);
    // A null template counts as arrived too, so one failed load does not hold the list back for
    // good.
    if (--_pending == 0) InitItems();
}

void Panel2::InitItems() {
    UserData* u = msgui::user();
    eng::Node* content = scrollViewContent.get();
    // _built stays false when the user or the content node is missing, so the list can still be
    // built by a later call.
    if (!u || !content || _built) return;
    _built = true;
    DataMgr* data = msgui::data();
    for (int id : displayList(u->GetFriendRole())) {
        if (id == kSeparator) {
            _groups.make(content);
            continue;
        }
        eng::Node* item = _rows.make(content);
        if (!item) continue;
        fw::BaseButton* b = msgui::button(item);
        // Kept as a plain int because the handlers read it with any_cast<int>, which yields null
        // for any other type.
        b->customData = id;
        b->AddEvent(fw::Listener::bind(this, &Panel2::OnClickItem));
        if (const RoleCfgData* cfg = data ? data->getRoleConfig(id) : nullptr) {
            msgui::loadInto(item->findChild("icon"), fw::CustomBundle::ProfilePicture, "/Profile/r/" + cfg->res_id + ".png");
            msgui::setText(item->findChild("name"), cfg->name);
        }
        role_item_list.emplace_back(item);
    }
}

void Panel2::OnClickItem(eng::Node* item) {
    auto* b = item ? item->getComponent<fw::BaseButton>() : nullptr;
    const int* id = b ? std::any_cast<int>(&b->customData) : nullptr;
    if (!id) return;
    const RoleCfgData* cfg = msgui::roleConfig(*id);
    // Group rows are listed but do not open UIRoleInfo. An id without a config is treated as a
    // person, as in displayList, and does open it.
    if (cfg && cfg->group) return;
    msgui::openView(static_cast<int>(VID::UIRoleInfo), static_cast<int>(VID::MainMenu), fw::Args{*id});
}
