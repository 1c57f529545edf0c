/*
 * Binds the player's page to its buttons, its head and the list of reached ranks. The first show
 * connects the clicks, joins the event bus and asks for the row template, while the head is filled
 * at once from the user data. Rows need two things that can come in either order: a wish to see
 * the collection and the loaded template. InitCollection is therefore tried from both sides, and
 * _wantCollection and _rowsMade decide whether it goes ahead. Destruction takes back the bus
 * listeners that the first show added.
 */
#include "game/ui/messenger/Panel3.h"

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
#include "game/mgr/TextStrUtils.h"
#include "game/ui/messenger/MessengerUi.h"

// The present value is passed as the fallback, so a template without this property keeps the
// default row. It has to be read before onFirstShown, which loads the row by this name.
void Panel3::readProps(const eng::Props& props) { rowTemplate = props.getString("rowTemplate", rowTemplate); }

const eng::FieldTable* Panel3::fields() const {
    static const eng::Fields<Panel3> table{
        {"btnGongYouQuan", &Panel3::btnGongYouQuan},
        {"btnLottery", &Panel3::btnLottery},
        {"btnCard", &Panel3::btnCard},
        {"btnEndings", &Panel3::btnEndings},
        {"btnSetting", &Panel3::btnSetting},
        {"scrollview", &Panel3::scrollview},
        {"comLayout", &Panel3::comLayout},
        {"title", &Panel3::title},
        {"item1", &Panel3::item1},
        {"red", &Panel3::red},
        {"panel4", &Panel3::panel4},
        {"headIcon", &Panel3::headIcon},
        {"levelName", &Panel3::levelName},
    };
    return &table;
}

void Panel3::onFirstShown() {
    msgui::onClick(btnLottery.get(), fw::Listener::bind(this, &Panel3::OnClickLottery));
    msgui::onClick(btnGongYouQuan.get(), fw::Listener::bind(this, &Panel3::OnClickCircle));
    msgui::onClick(btnCard.get(), fw::Listener::bind(this, &Panel3::OnClickCard));
    msgui::onClick(btnEndings.get(), fw::Listener::bind(this, &Panel3::OnClickEndings));
    msgui::onClick(btnSetting.get(), fw::Listener::bind(this, &Panel3::OnClickSetting));
    // The bus reports later changes only, so the red dot's starting state is set by hand.
    OnRedTips();
    if (auto* bus = fw::ObserverMgr::Instance()) {
        bus->AddEventListener<events::GongYouQuanRed>(fw::Listener::bind(this, &Panel3::OnRedTips));
        bus->AddEventListener<events::RefreshLanguage>(fw::Listener::bind(this, &Panel3::refreshProfile));
        bus->AddEventListener<events::RoleUplevel>(fw::Listener::bind(this, &Panel3::refreshProfile));
        _listening = true;
    }
    refreshProfile();
    eng::Weak<Panel3> self(this);
    // The load may finish after the panel is gone, so the callback holds a weak reference and
    // tests it before touching any member.
    TemplateRows::load(rowTemplate, [self](const std::shared_ptr<eng::TemplateAsset>& t) {
        Panel3* p = self.get();
        if (!p || !t) return;
        p->_rows.set(t);
        // If the collection was opened before the template came, InitCollection left with only its
        // wish noted; this call now builds the rows.
        if (p->_wantCollection) p->InitCollection();
    });
    isInit = true;
}

// Each removal names the same event and handler pair as onFirstShown. A listener added there needs
// its counterpart here, or the bus would keep a handler bound to a destroyed panel.
void Panel3::onDestroyed() {
    if (!_listening) return;
    if (auto* bus = fw::ObserverMgr::Instance()) {
        bus->RemoveEventListener<events::GongYouQuanRed>(fw::Listener::bind(this, &Panel3::OnRedTips));
        bus->RemoveEventListener<events::RefreshLanguage>(fw::Listener::bind(this, &Panel3::refreshProfile));
        bus->RemoveEventListener<events::RoleUplevel>(fw::Listener::bind(this, &Panel3::refreshProfile));
    }
    _listening = false;
}

// The head of the page: the player's portrait, rank title and the panel's title.
void Panel3::refreshProfile() {
    // Without user data the page shows rank 1. At level 3 the portrait path is "/z/z3.png". The
    // title follows isShowCollection, so a language change or a level-up leaves the collection's
    // title in place while it is open.
    UserData* u = msgui::user();
    const int lv = u ? u->GetRoleLevel() : 1;
    if (DataMgr* data = msgui::data()) msgui::setText(levelName.get(), data->GetCharacterTitle(lv));
    msgui::loadInto(headIcon.get(), fw::CustomBundle::ProfilePicture, "/z/z" + std::to_string(lv) + ".png");
    msgui::setText(title.get(), TextStrUtils::GetString(isShowCollection ? kCollectionTitle : kProfileTitle));
}

void Panel3::OnRedTips() {
    UserData* u = msgui::user();
    msgui::setActive(red.get(), u && u->GetTrendsCircle());
}

void Panel3::showPanel(bool showCollection) {
    // Stored first because refreshProfile picks the title from it on later events.
    isShowCollection = showCollection;
    msgui::setText(title.get(), TextStrUtils::GetString(showCollection ? kCollectionTitle : kProfileTitle));
    msgui::setActive(comLayout, !showCollection);
    msgui::setActive(scrollview, showCollection);
    if (showCollection) InitCollection();
}

void Panel3::InitCollection() {
    _wantCollection = true;
    // Rows are built once: when some exist, a further call returns here. An empty history leaves
    // the count at 0, so the next call looks again.
    if (_rowsMade > 0 || !_rows.ready()) return;
    UserData* u = msgui::user();
    // item1 serves only to find the container; the new rows become its siblings.
    eng::Node* placeholder = item1.get();
    eng::Node* parent = placeholder ? placeholder->parent() : nullptr;
    if (!u || !parent) return;
    DataMgr* data = msgui::data();
    for (const RecollList& entry : u->GetPlayRecollectionData()) {
        eng::Node* row = _rows.make(parent);
        if (!row) return;
        ++_rowsMade;
        msgui::setText(row->findChild("level"), data ? data->GetCharacterTitle(entry.Level) : "");
        msgui::setText(row->findChild("time"), entry.UpdateTime);
        if (eng::Node* icon = row->findChild("icon")) {
            // Switched off before the picture is requested, so the template's own picture does not
            // stand in for this rank.
            icon->setActive(false);
            msgui::loadInto(icon, fw::CustomBundle::ProfilePicture, "/z/z" + std::to_string(entry.Level) + ".png", true);
        }
        fw::BaseButton* b = msgui::button(row);
        // The rank travels with the button as an int. OnClickRow asks for exactly that type, so
        // storing another one would make the row's click do nothing.
        b->customData = entry.Level;
        b->AddEvent(fw::Listener::bind(this, &Panel3::OnClickRow));
    }
}

void Panel3::ShowSetting() {
    isShowSetting = true;
    msgui::setActive(panel4, true);
    msgui::setActive(node(), false);
}

void Panel3::HideSetting() {
    isShowSetting = false;
    msgui::setActive(panel4, false);
    msgui::setActive(node(), true);
}

void Panel3::OnClickCircle(eng::Node*) {
    msgui::openView(static_cast<int>(VID::PalaceCircle), static_cast<int>(VID::HomePage));
}

void Panel3::OnClickLottery(eng::Node*) {
    msgui::openView(static_cast<int>(VID::Lottery), static_cast<int>(VID::HomePage));
}

void Panel3::OnClickCard(eng::Node*) { showPanel(true); }
void Panel3::OnClickEndings(eng::Node*) {
    msgui::openView(static_cast<int>(VID::EndingsView), static_cast<int>(VID::MainMenu));
}
void Panel3::OnClickSetting(eng::Node*) { ShowSetting(); }

void Panel3::OnClickRow(eng::Node* row) {
    auto* b = row ? row->getComponent<fw::BaseButton>() : nullptr;
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing. A row made for rank 3 opens the card with 3 as its argument.
    const int* lv = b ? std::any_cast<int>(&b->customData) : nullptr;
    if (lv) msgui::openView(static_cast<int>(VID::PromotionCard), static_cast<int>(VID::MainMenu), fw::Args{*lv});
}
