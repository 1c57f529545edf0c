// The home page: which background and character it loads, the cover it lifts, the new-message
// dot and the locked palace.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/BaseButton.h"
#include "game/config/Events.h"
#include "game/config/RoleState.h"
#include "game/ui/home/TopLayer.h"
#include "tests/game/home/HomeFixture.h"

namespace {

TEST(HomePaths, RankEightHasItsOwnSkeletonNameAndTheOthersFollowThePattern) {
    EXPECT_EQ(HomePage::characterPath(3), "/3/nv3.skel.json");
    EXPECT_EQ(HomePage::characterPath(8), "/8/skeleton37.skel.json");
    EXPECT_EQ(HomePage::characterPath(9), "/9/nv9.skel.json");
}

class HomePageTest : public hometest::HomeFixture {
protected:
    HomePage* openHome() {
        auto* home = open<HomePage>(VID::HomePage);
        for (int i = 0; i < 30 && home && !home->isLoaded(); ++i) frame();
        return home;
    }
};

TEST_F(HomePageTest, WithNoMapEquippedTheFirstBackgroundShowsAndTheCoverLifts) {
    copyBuilt("Characters/1");
    // Unequip everything: the record keeps map 1 owned but not in use.
    user().SetMapData(1, true, false);
    EXPECT_EQ(user().GetUsingMapData(), "1");
    auto* home = openHome();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->isLoaded());
    ASSERT_NE(home->bg.get()->sprite, nullptr);
    EXPECT_EQ(home->bg.get()->sprite->address, "Assets/Bundles/Backgrounds/type1/1.png");
    EXPECT_TRUE(home->_role.get()->isPlaying());
    EXPECT_EQ(home->_role.get()->animation(), "animation");
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_EQ(cover->siblingIndex(), uiRoot->childCount() - 1);
    EXPECT_NE(vm->openView(VID::TopLayer), nullptr);
    EXPECT_EQ(fw::CacheUtils::getData("HomePage").value_or(""), "true") << "the once-only analytics mark";
}

TEST_F(HomePageTest, ACharacterThatNeverArrivesKeepsTheCoverUp) {
    // No Characters folder at all.
    auto* home = openHome();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->isLoaded());
    EXPECT_TRUE(cover->activeSelf());
}

TEST_F(HomePageTest, OnTheStoryRunTheStoryClosesInsteadOfTheCover) {
    copyBuilt("Characters/1");
    HomePage::startedWithStory = [] { return true; };
    auto* home = openHome();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->isLoaded());
    EXPECT_TRUE(cover->activeSelf());
}

TEST_F(HomePageTest, NewMessageDotFollowsWaitingRolesWhenAViewCloses) {
    auto* home = openHome();
    ASSERT_NE(home, nullptr);
    eng::Node* red = home->btnStart.get()->findChild("red");
    ASSERT_NE(red, nullptr);
    for (auto& r : user().GetRoleList()) r.State = RoleState::STATE_END;
    fw::ObserverMgr::Instance()->DispatchEvent(events::ViewClosed{static_cast<int>(VID::MainMenu), fw::Args{VID::MainMenu}});
    EXPECT_FALSE(red->activeSelf());
    user().GetRoleList().push_back(RoleData{});
    user().GetRoleList().back().RoleId = 2;
    user().GetRoleList().back().State = RoleState::Wait_to_replay;
    fw::ObserverMgr::Instance()->DispatchEvent(events::ViewClosed{static_cast<int>(VID::MainMenu), fw::Args{VID::MainMenu}});
    EXPECT_TRUE(red->activeSelf());
    user().GetRoleList().back().State = RoleState::STATE_END;
    fw::ObserverMgr::Instance()->DispatchEvent(events::ViewClosed{static_cast<int>(VID::MainMenu), fw::Args{VID::MainMenu}});
    EXPECT_FALSE(red->activeSelf());
}

TEST_F(HomePageTest, LockedPalaceOnlyToastsAndLaterScreensOpenByTheirId) {
    auto* home = openHome();
    ASSERT_NE(home, nullptr);
    ASSERT_FALSE(data->CheckCanUnlockHouse());
    home->btnHouse.get()->getComponent<fw::BaseButton>()->click();
    frames(3);
    EXPECT_EQ(vm->openView(VID::LoadingScene), nullptr);
    // The toast's template is not in this asset folder: its open is tried and reported.
    EXPECT_TRUE(eng::Log::contains("Could not open view 12"));
    home->btnStart.get()->getComponent<fw::BaseButton>()->click();
    frames(3);
    EXPECT_TRUE(eng::Log::contains("Could not open view 11"));
}

TEST_F(HomePageTest, AViewThatCannotOpenLeavesNoOneWaiting) {
    // This asset folder has no wheel, case list or palace template: each open fails.
    writeAsset("Assets/Bundles/SFX/bgMain.mp3", hometest::silentWav());
    auto* home = openHome();
    ASSERT_NE(home, nullptr);
    auto* top = dynamic_cast<TopLayer*>(vm->openView(VID::TopLayer));
    ASSERT_NE(top, nullptr);
    frames(3);
    eng::Node* tiles = top->_displayGb.get();
    ASSERT_TRUE(tiles->activeSelf());
    const int toasts = logCount("Could not open view 12: its template did not load");

    // The gold counter hides the side buttons for the wheel; the wheel never comes, so they
    // come back, and the player is told (the toast is tried once, never for itself).
    top->teGoldNum.get()->parent()->getComponent<fw::BaseButton>()->click();
    EXPECT_FALSE(tiles->activeSelf()) << "hidden while the wheel loads";
    frames(3);
    EXPECT_TRUE(eng::Log::contains("Could not open view 15"));
    EXPECT_TRUE(tiles->activeSelf());
    EXPECT_EQ(logCount("Could not open view 12: its template did not load"), toasts + 1);

    // The case list stops the home music first; a list that never came gives it back.
    const int plays = played("bgMain");
    home->btnMiniGame.get()->getComponent<fw::BaseButton>()->click();
    frames(3);
    EXPECT_EQ(played("bgMain"), plays + 1);

    // The palace's curtain lifts when the palace cannot open.
    vm->OpenView(VID::LoadingScene, VID::HomePage);
    for (int i = 0; i < 10 && !vm->openView(VID::LoadingScene); ++i) frame();
    frames(10);
    EXPECT_TRUE(eng::Log::contains("Could not open view 35"));
    EXPECT_EQ(vm->openView(VID::LoadingScene), nullptr);
}

TEST_F(HomePageTest, TheHomeOnTopShowsItsBarWhoeverClosedLast) {
    auto* home = openHome();
    ASSERT_NE(home, nullptr);
    auto* top = dynamic_cast<TopLayer*>(vm->openView(VID::TopLayer));
    ASSERT_NE(top, nullptr);
    // The menu moved the counter and a screen hid the side buttons; the last screen closes
    // without naming itself (as the failure dialog's X does): the home bar is back.
    auto* bus = fw::ObserverMgr::Instance();
    bus->DispatchEvent(events::ViewOpened{static_cast<int>(VID::MainMenu)});
    bus->DispatchEvent(events::DisplayObject{false});
    EXPECT_EQ(top->btnGoldRect.get()->anchoredPosition, top->_gamePos);
    bus->DispatchEvent(events::ViewClosed{static_cast<int>(VID::ChatFail), fw::Args{}});
    EXPECT_EQ(top->btnGoldRect.get()->anchoredPosition, top->_homePos);
    EXPECT_FALSE(top->_isGameUIOpen);
    EXPECT_TRUE(top->_displayGb.get()->activeSelf());
}

TEST_F(HomePageTest, AnEquippedMapIsTheBackground) {
    user().SetMapData(10, true, true);
    auto* home = openHome();
    ASSERT_NE(home, nullptr);
    frames(3);
    ASSERT_NE(home->bg.get()->sprite, nullptr);
    EXPECT_EQ(home->bg.get()->sprite->address, "Assets/Bundles/Backgrounds/type1/10.png");
}

}  // namespace
