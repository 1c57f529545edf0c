/*
 * Checks the main menu, its tab pages and the settings panel through what a player sees and what
 * is stored. The menu is opened on a prepared player record, buttons are pressed or events sent,
 * and the tests then read the nodes, the label texts and the saved settings. Red markers are
 * refreshed by events, so a test changes the record first and dispatches afterwards. Where events
 * themselves are checked, listening has to begin before the action that sends them. The collection
 * and the settings are both reached from the third tab, which is why several tests select index 2
 * first.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Dropdown.h"
#include "framework/widgets/BaseButton.h"
#include "framework/records/CacheUtils.h"
#include "game/mgr/TextIds.h"
#include "game/config/Events.h"
#include "game/ui/messenger/MainMenu.h"
#include "game/ui/messenger/Panel3.h"
#include "game/ui/messenger/Panel4.h"
#include "tests/game/messenger/MessengerFixture.h"

namespace {

class MenuAndSettings : public msgtest::MessengerFixture {
protected:
    MainMenu* openMenu() { return open<MainMenu>(VID::MainMenu); }
    eng::Node* tabRed(MainMenu* m, int tab) { return m->panelBtns[static_cast<std::size_t>(tab)]->findChild("red"); }
    // Panels are indexed from 0, so Panel3 sits on panels[2].
    Panel3* page(MainMenu* m) { return m->panels[2]->getComponent<Panel3>(); }
    Panel4* settingsOf(MainMenu* m) { return m->panel4->getComponent<Panel4>(); }
    // Goes straight through the weak reference, so the node must still exist and carry a
    // BaseButton.
    void click(const eng::Weak<eng::Node>& n) { n->getComponent<fw::BaseButton>()->click(); }
};

TEST_F(MenuAndSettings, CountersCountAwaitingRolesAndCirclePosts) {
    // Emptied so that the number on the tab comes from the three roles below alone: Wait_to_replay
    // and STATE_WAIT count, reply does not, which gives 2.
    user().GetRoleList().clear();
    meet(1, 1, 10, RoleState::Wait_to_replay);
    meet(2, 1, 20, RoleState::STATE_WAIT);
    meet(3, 1, 30, RoleState::reply);
    user().GetData().friendData.TalkNum = 0;
    user().GetData().TrendsCircle = false;
    MainMenu* m = openMenu();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(tabRed(m, 0)->activeSelf());
    EXPECT_EQ(text(tabRed(m, 0), "num"), "2");
    EXPECT_FALSE(tabRed(m, 1)->activeSelf());
    EXPECT_FALSE(tabRed(m, 2)->activeSelf());

    // Counters follow the events.
    user().GetCharaById(3)->State = RoleState::Wait_to_replay;
    user().GetData().friendData.TalkNum = 4;
    // This one event refreshes both counters: the first tab goes from 2 to 3 and the second from
    // hidden to 4.
    fw::ObserverMgr::Instance()->DispatchEvent(events::UpdateFriendTalkNum{});
    EXPECT_EQ(text(tabRed(m, 0), "num"), "3");
    EXPECT_TRUE(tabRed(m, 1)->activeSelf());
    EXPECT_EQ(text(tabRed(m, 1), "num"), "4");
    user().GetData().TrendsCircle = true;
    fw::ObserverMgr::Instance()->DispatchEvent(events::GongYouQuanRed{});
    EXPECT_TRUE(tabRed(m, 2)->activeSelf());
    m->SelectTab(2);
    frames(2);
    EXPECT_TRUE(page(m)->red->activeSelf()) << "the page's circle button shows it too";
    // Clearing the flag must take the marker off both places, the tab and the button on the page,
    // with a single event.
    user().GetData().TrendsCircle = false;
    fw::ObserverMgr::Instance()->DispatchEvent(events::GongYouQuanRed{});
    EXPECT_FALSE(tabRed(m, 2)->activeSelf());
    EXPECT_FALSE(page(m)->red->activeSelf());
}

TEST_F(MenuAndSettings, TabsSwitchPanelsAndTheTopBarPart) {
    // Listening starts before the menu opens, because the opening itself sends the first of these
    // events.
    auto& shown = listen<events::DisplayObject>();
    MainMenu* m = openMenu();
    ASSERT_NE(m, nullptr);
    // Asserted, not merely expected, since back() on an empty vector is undefined.
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(shown.back().show);
    click(m->panelBtns[1]);
    EXPECT_FALSE(shown.back().show);
    EXPECT_FALSE(m->panels[0]->activeSelf());
    EXPECT_TRUE(m->panels[1]->activeSelf());
    // Child 0 is the look of a tab at rest and child 1 that of the chosen one; the tab just left
    // gets child 0 back.
    EXPECT_FALSE(m->panelBtns[1]->child(0)->activeSelf());
    EXPECT_TRUE(m->panelBtns[1]->child(1)->activeSelf());
    EXPECT_TRUE(m->panelBtns[0]->child(0)->activeSelf());
    EXPECT_EQ(m->_selectIndex, 1);
    EXPECT_EQ(text(m->title.get()), "文12");
}

TEST_F(MenuAndSettings, BackLeavesTheCollectionThenTheSettingsThenCloses) {
    user().AddToRememberData(2);
    MainMenu* m = openMenu();
    ASSERT_NE(m, nullptr);
    m->SelectTab(2);
    frames(3);
    Panel3* p = page(m);
    click(p->btnCard);
    frames(3);
    EXPECT_TRUE(p->isShowCollection);
    EXPECT_EQ(text(p->title.get()), "文10");
    EXPECT_EQ(p->collectionCount(), static_cast<int>(user().GetPlayRecollectionData().size()));
    // The same button steps back one level at a time: out of the collection, then out of the
    // settings, and only with neither open does it close the menu.
    click(m->closeBtn);
    EXPECT_FALSE(p->isShowCollection);
    EXPECT_TRUE(p->comLayout->activeSelf());
    EXPECT_EQ(text(p->title.get()), "文8");

    click(p->btnSetting);
    frames(2);
    EXPECT_TRUE(m->panel4->activeSelf());
    // The settings take the page's place instead of lying over it, so going back has to show the
    // page again.
    EXPECT_FALSE(m->panels[2]->activeSelf());
    click(m->closeBtn);
    EXPECT_FALSE(m->panel4->activeSelf());
    EXPECT_TRUE(m->panels[2]->activeSelf());
    // Two presses have been used up inside the menu, and it must not have begun to close.
    EXPECT_FALSE(m->isClose);

    auto& closes = listen<events::ViewClosed>();
    click(m->closeBtn);
    frames(30);
    EXPECT_EQ(vm->openView(static_cast<int>(VID::MainMenu)), nullptr);
    ASSERT_FALSE(closes.empty());
    EXPECT_EQ(closes.back().uid, static_cast<int>(VID::MainMenu));
    // The closed view's id travels twice, as uid and as the first entry of the list.
    EXPECT_EQ(closes.back().list.getInt(0), static_cast<int>(VID::MainMenu));
}

TEST_F(MenuAndSettings, OpeningActionRunsOnceShownAndWhenAskedAgain) {
    int runs = 0;
    MainMenu* m = open<MainMenu>(VID::MainMenu, fw::Args{fw::Callback([&] { ++runs; })});
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(runs, 1);
    // The menu is already open here. Asking for it again must run the new callback and not the
    // first one again: the shared counter goes from 1 to 2, not 3.
    vm->OpenView(VID::MainMenu, VID::ChatView, fw::Args{fw::Callback([&] { ++runs; })});
    frames(4);
    EXPECT_EQ(runs, 2);
}

TEST_F(MenuAndSettings, PalaceButtonNeedsTheThirdRole) {
    user().GetRoleList().clear();
    MainMenu* m = openMenu();
    ASSERT_NE(m, nullptr);
    click(m->btnMe);
    frames(4);
    EXPECT_EQ(lastToast(), "文130");
    EXPECT_EQ(probesOpened(VID::LoadingScene), 0);
    // The menu stays open while the role is added, so the button has to look for role 3 at the
    // press and not just when the menu is built.
    user().CreateRoleById(3, 1);
    click(m->btnMe);
    frames(4);
    EXPECT_EQ(probesOpened(VID::LoadingScene), 1);
}

TEST_F(MenuAndSettings, SwitchesFlipTheStoredTextsAndTheMusic) {
    // The switches are stored as the texts "true" and "false". Both are set before the panel opens
    // so that it starts with everything on.
    fw::CacheUtils::saveData("CanPlaySound", "true");
    fw::CacheUtils::saveData("CanPlayMusic", "true");
    // The volume differs from full on purpose: switching the music back on has to bring back this
    // 0.5 as well as the track.
    sfx->playMusic(SFXID::bgMain, true, 0.5f);
    frames(3);
    MainMenu* m = openMenu();
    ASSERT_NE(m, nullptr);
    m->SelectTab(2);
    frames(2);
    click(page(m)->btnSetting);
    frames(2);
    Panel4* s = settingsOf(m);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->btnSound->child(0)->activeSelf());
    EXPECT_FALSE(s->btnSound->child(1)->activeSelf());

    click(s->btnSound);
    EXPECT_EQ(fw::CacheUtils::getData("CanPlaySound").value_or(""), "false");
    EXPECT_FALSE(s->btnSound->child(0)->activeSelf());
    EXPECT_TRUE(s->btnSound->child(1)->activeSelf());
    click(s->btnSound);
    EXPECT_EQ(fw::CacheUtils::getData("CanPlaySound").value_or(""), "true");

    auto musicPlaying = [&] {
        // Music is told from sound effects by its looping.
        for (auto* src : sfx->sources())
            if (src->isPlaying() && src->loop()) return true;
        return false;
    };
    ASSERT_TRUE(musicPlaying());
    click(s->btnMusic);
    EXPECT_EQ(fw::CacheUtils::getData("CanPlayMusic").value_or(""), "false");
    EXPECT_FALSE(musicPlaying()) << "off stops the music at once";
    EXPECT_TRUE(s->btnMusic->child(1)->activeSelf());
    // Forgets the first start of the track, so the count of 1 below belongs to the restart.
    eng::AudioBackend::current().clearPlayed();
    click(s->btnMusic);
    frames(3);
    EXPECT_EQ(fw::CacheUtils::getData("CanPlayMusic").value_or(""), "true");
    EXPECT_EQ(played("bgMain"), 1);
    bool halfVolume = false;
    // Comparing for equality is fine here, as 0.5 has an exact float value.
    for (auto* src : sfx->sources()) halfVolume |= src->isPlaying() && src->loop() && src->volume() == 0.5f;
    EXPECT_TRUE(halfVolume);
}

TEST_F(MenuAndSettings, LanguageChoiceStoresReloadsAndRelabels) {
    MainMenu* m = openMenu();
    ASSERT_NE(m, nullptr);
    m->SelectTab(2);
    frames(2);
    click(page(m)->btnSetting);
    frames(2);
    Panel4* s = settingsOf(m);
    auto* dd = s->dropdown->getComponent<eng::Dropdown>();
    EXPECT_EQ(dd->value(), Panel4::kSimplified);
    EXPECT_EQ(text(s->curlanLbl.get()), "文69");
    EXPECT_EQ(text(s->imusicLbl.get()), "文" + std::to_string(TextIds::musicLabel));
    auto& refresh = listen<events::RefreshLanguage>();

    // The language in use: nothing happens.
    s->OnLanguageSelect(Panel4::kSimplified);
    // 7 is neither of the two languages chosen in this test; it must be ignored too, with no event
    // sent and no key written.
    s->OnLanguageSelect(7);
    EXPECT_TRUE(refresh.empty());
    EXPECT_FALSE(fw::CacheUtils::hasKey("i_currentLanguage"));

    // Goes through the dropdown and not OnLanguageSelect, so the link between the two is tested as
    // well.
    dd->setValue(Panel4::kTraditional);
    EXPECT_EQ(fw::LanguageUtils::currentLan, LanguageType::Traditional_Chinese);
    EXPECT_EQ(fw::CacheUtils::getData("i_currentLanguage").value_or(""), "zh-Hant");
    EXPECT_EQ(refresh.size(), 1u);
    EXPECT_EQ(text(s->titleLbl.get()), "文53繁");
    EXPECT_EQ(text(s->soundLbl.get()), "文66繁");
    // Each language has its own text number for its name, so this label moves from 69 to 70, while
    // the others keep their number and only gain the 繁 of the Traditional texts.
    EXPECT_EQ(text(s->curlanLbl.get()), "文70繁");
    EXPECT_EQ(text(s->imusicLbl.get()), "文" + std::to_string(TextIds::musicLabel) + "繁");
    EXPECT_EQ(text(m->title.get()), "文59繁") << "the menu's header follows";
    EXPECT_EQ(analytics("language_fz"), 1);
    // The language files are read again from the Traditional group (missing here, which is logged).
    frames(6);
    bool asked = false;
    // The path of the Traditional file in the log is the sign that the reload was asked for.
    for (const auto& l : eng::Log::lines()) asked |= l.find("Jsons2/Main.json") != std::string::npos;
    EXPECT_TRUE(asked) << "the Traditional data file is read";
    // Choosing the first language again must overwrite the stored code, not just leave it out, and
    // is counted under its own name.
    dd->setValue(Panel4::kSimplified);
    EXPECT_EQ(analytics("language_zh"), 1);
    EXPECT_EQ(fw::CacheUtils::getData("i_currentLanguage").value_or(""), "zh-Hans");
}

}  // namespace
