// The home page: which background and character it loads, the cover it lifts, the new-message
// dot and the locked palace.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/base/BaseButton.h"
#include "game/config/Events.h"
#include "game/config/RoleState.h"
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

TEST_F(HomePageTest, AnEquippedMapIsTheBackground) {
    user().SetMapData(10, true, true);
    auto* home = openHome();
    ASSERT_NE(home, nullptr);
    frames(3);
    ASSERT_NE(home->bg.get()->sprite, nullptr);
    EXPECT_EQ(home->bg.get()->sprite->address, "Assets/Bundles/Backgrounds/type1/10.png");
}

}  // namespace
