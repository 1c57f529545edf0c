/*
 * Runs the tabbed messenger menu. The first showing puts tab 0 up, fills the red dots from the
 * user record, then subscribes to the events that refresh them. A tap goes from OnClickTab through
 * SelectTab to ShowPanel, which switches the panels, sets the title and broadcasts DisplayObject.
 * SelectTab keeps _currentItem and _selectIndex in step; the language handler and the back button
 * read _selectIndex to know which tab is open.
 */
#include "game/ui/messenger/MainMenu.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "framework/events/Listener.h"
#include "framework/ads/AdsUtils.h"
#include "game/config/AdType.h"
#include "game/config/Events.h"
#include "game/config/RoleState.h"
#include "game/config/VID.h"
#include "game/datas/UserData.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/TextStrUtils.h"
#include "game/ui/messenger/MessengerUi.h"
#include "game/ui/messenger/Panel3.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(MainMenu)

const eng::FieldTable* MainMenu::fields() const {
    static const eng::Fields<MainMenu> table{
        {"panels", &MainMenu::panels},
        {"panelBtns", &MainMenu::panelBtns},
        {"closeBtn", &MainMenu::closeBtn},
        {"panel4", &MainMenu::panel4},
        {"btnMe", &MainMenu::btnMe},
        {"title", &MainMenu::title},
    };
    return &table;
}

void MainMenu::Init(const fw::Args& list) {
    // Only stored here; onFirstShown runs it once the tabs are wired. The type check covers a list
    // that starts with something else.
    if (list.typeAt(0) == fw::ArgValue::Type::Callback) _callback = list.getCallback(0);
}

// Asked for again while open (a chat closing over the menu): its opening action still runs.
void MainMenu::RefreshView(const fw::Args& list) {
    // The fourth argument is itself an argument list with the action as its first entry. It runs
    // at once, since the view is already set up.
    const fw::Args* args = list.getObject<fw::Args>(3);
    if (args && args->typeAt(0) == fw::ArgValue::Type::Callback)
        if (const fw::Callback& action = args->getCallback(0)) action();
}

void MainMenu::onFirstShown() {
    fw::AdsUtils::ShowBanner(AdType::Any);
    // Remembered so that onDestroyed hides the banner only when this view asked for it.
    _bannerShown = true;
    ShowPanel(0);
    UpdateMainLayer();
    OnRedTips();
    RegisterObserver<events::GongYouQuanRed>(fw::Listener::bind(this, &MainMenu::OnRedTips));
    RegisterObserver<events::RoleTalkReply>(fw::Listener::bind(this, &MainMenu::UpdateMainLayer));
    RegisterObserver<events::AddRole>(fw::Listener::bind(this, &MainMenu::UpdateMainLayer));
    RegisterObserver<events::UpdateFriendTalkNum>(fw::Listener::bind(this, &MainMenu::UpdateMainLayer));
    RegisterObserver<events::RefreshLanguage>(fw::Listener::bind(this, &MainMenu::OnRefreshLanguage));
    for (std::size_t i = 0; i < panelBtns.size(); ++i) {
        eng::Node* b = panelBtns[i].get();
        if (!b) continue;
        if (b->childCount() >= 2) {
            // Child 0 is the unselected look and child 1 the selected one. Tab 0 starts lit here;
            // SelectTab swaps the looks afterwards.
            msgui::setActive(b->child(0), i != 0);
            msgui::setActive(b->child(1), i == 0);
        }
        msgui::onClick(b, fw::Listener::bind(this, &MainMenu::OnClickTab));
    }
    if (!panelBtns.empty()) _currentItem = panelBtns[0];
    _selectIndex = 0;
    msgui::onClick(btnMe.get(), fw::Listener::bind(this, &MainMenu::OnClickMe));
    msgui::onClick(closeBtn.get(), fw::Listener::bind(this, &MainMenu::OnClickClose));
    // Taken out of the member and run last, so the action finds the panels, observers and click
    // handlers in place.
    if (fw::Callback action = std::move(_callback)) action();
}

void MainMenu::onDestroyed() {
    if (_bannerShown) fw::AdsUtils::HideBanner();
    _bannerShown = false;
    IView::onDestroyed();
}

// DisplayObject carries true for panel 0 alone. For i = 1 it sends false, leaves only panels[1]
// active and shows title text 12. An index outside 0 to 2 keeps the old title.
void MainMenu::ShowPanel(int i) {
    NotifyObserver(events::DisplayObject{i == 0});
    for (std::size_t k = 0; k < panels.size(); ++k) msgui::setActive(panels[k].get(), static_cast<int>(k) == i);
    if (i >= 0 && i < 3) msgui::setText(title.get(), TextStrUtils::GetString(kTabTitles[i]));
}

void MainMenu::OnRefreshLanguage() {
    if (_selectIndex >= 0 && _selectIndex < 3) msgui::setText(title.get(), TextStrUtils::GetString(kTabTitles[_selectIndex]));
}

void MainMenu::SelectTab(int i) {
    if (i < 0 || i >= static_cast<int>(panelBtns.size())) return;
    if (eng::Node* p4 = panel4.get(); p4 && p4->activeSelf()) {
        p4->setActive(false);
        if (Panel3* p3 = panel3()) p3->HideSetting();
    }
    // The old tab is unlit before the new one is lit. In this order a tap on the tab already open
    // ends with it lit; the other way round it would end unlit.
    eng::Node* prev = _currentItem.get();
    if (prev && prev->childCount() >= 2) {
        msgui::setActive(prev->child(0), true);
        msgui::setActive(prev->child(1), false);
    }
    eng::Node* b = panelBtns[static_cast<std::size_t>(i)].get();
    if (b && b->childCount() >= 2) {
        msgui::setActive(b->child(0), false);
        msgui::setActive(b->child(1), true);
    }
    _currentItem = eng::Weak<eng::Node>(b);
    _selectIndex = i;
    ShowPanel(i);
}

void MainMenu::OnClickTab(eng::Node* btn) {
    for (std::size_t i = 0; i < panelBtns.size(); ++i)
        if (panelBtns[i].get() == btn) SelectTab(static_cast<int>(i));
}

// Counts the same two states that give a Panel1 row its red dot: 2 roles in Wait_to_replay and 1
// in STATE_WAIT give 3.
int MainMenu::waitingCount() {
    UserData* u = msgui::user();
    return u ? u->GetRoleStateNum(RoleState::Wait_to_replay) + u->GetRoleStateNum(RoleState::STATE_WAIT) : 0;
}

int MainMenu::friendTalkCount() {
    UserData* u = msgui::user();
    return u ? u->GetData().friendData.TalkNum : 0;
}

void MainMenu::setRed(int tab, int count) {
    if (tab < 0 || tab >= static_cast<int>(panelBtns.size())) return;
    eng::Node* b = panelBtns[static_cast<std::size_t>(tab)].get();
    eng::Node* red = b ? b->findChild("red") : nullptr;
    if (!red) return;
    msgui::setActive(red, count > 0);
    if (count > 0) msgui::setText(red->findChild("num"), std::to_string(count));
}

void MainMenu::UpdateMainLayer() {
    setRed(0, waitingCount());
    setRed(1, friendTalkCount());
}

void MainMenu::OnRedTips() {
    UserData* u = msgui::user();
    if (panelBtns.size() < 3) return;
    eng::Node* b = panelBtns[2].get();
    // This dot carries no number: GetTrendsCircle turns it on or off, and without a user it is
    // hidden.
    msgui::setActive(b ? b->findChild("red") : nullptr, u && u->GetTrendsCircle());
}

void MainMenu::OnClickMe(eng::Node*) {
    DataMgr* data = msgui::data();
    if (!data || !data->CheckCanUnlockHouse()) {
        msgui::toast(kLockedHouseText);
        return;
    }
    msgui::openView(static_cast<int>(VID::LoadingScene), static_cast<int>(VID::MainMenu));
    NotifyObserver(events::DisplayObject{false});
}

Panel3* MainMenu::panel3() const {
    eng::Node* p = panels.size() >= 3 ? panels[2].get() : nullptr;
    return p ? p->getComponent<Panel3>() : nullptr;
}

void MainMenu::OnClickClose(eng::Node*) {
    // On tab 2, back leaves one layer at a time: an open collection first, then the settings, and
    // the menu itself when neither is up.
    if (_selectIndex == 2) {
        if (Panel3* p3 = panel3()) {
            if (p3->isShowCollection) {
                p3->showPanel(false);
                return;
            }
            if (p3->isShowSetting) {
                p3->HideSetting();
                return;
            }
        }
    } else {
        // Tab 2 needs no such notice here, because ShowPanel(2) already sent false when it was
        // selected.
        NotifyObserver(events::DisplayObject{false});
    }
    CloseView(fw::Args{static_cast<int>(VID::MainMenu)});
}
