// The rules of the small home widgets: the page strip's snap, the map's drag limits, the tall
// background, the button wiggle and the touch blocker.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/widgets/BaseButton.h"
#include "game/ui/home/widgets/BgAdapter.h"
#include "game/ui/home/widgets/ButtonRotate.h"
#include "game/ui/home/widgets/DragMap.h"
#include "game/ui/common/IGameGlobal.h"
#include "game/ui/home/widgets/SwipePageViewWithDots.h"
#include "game/ui/home/TouchLayer.h"
#include "game/config/Events.h"
#include "tests/game/home/HomeFixture.h"

namespace {

using Swipe = SwipePageViewWithDots;

// Page i of n sits at i / (n - 1), which gives 0, 0.5 and 1 for three pages. A single page would
// make the divisor 0, so its place is fixed at 0.
TEST(SwipePageStrip, PagePositionsAreEvenlySpreadAndASinglePageSitsAtZero) {
    EXPECT_EQ(Swipe::positionsFor(3), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(Swipe::positionsFor(1), (std::vector<float>{0.0f}));
    EXPECT_TRUE(Swipe::positionsFor(0).empty());
}

TEST(SwipePageStrip, ReleaseSnapsToTheNearestPageAndTheFirstOnATie) {
    const auto three = Swipe::positionsFor(3);
    struct Case { float released; int page; };
    for (const Case c : {Case{0.4f, 1}, Case{0.1f, 0}, Case{0.25f, 0}, Case{0.75f, 1}, Case{0.8f, 2}, Case{1.3f, 2}, Case{-0.2f, 0}})
        EXPECT_EQ(Swipe::nearestPage(three, c.released), c.page) << "released at " << c.released;
    // No pages also gives 0, so the result is not a valid index unless there is at least one page.
    EXPECT_EQ(Swipe::nearestPage({}, 0.7f), 0);
}

TEST(SwipePageStrip, SnapStepMovesPartWayAndNeverOvershoots) {
    // The share of the remaining way is time times speed: 0.05 * 10 = 0.5, and half of the 0.1
    // left leads to 0.45. Holding the share between 0 and 1 keeps a long frame from passing the
    // page.
    EXPECT_FLOAT_EQ(Swipe::snapStep(0.4f, 0.5f, 0.05f, 10), 0.45f);
    EXPECT_FLOAT_EQ(Swipe::snapStep(0.4f, 0.5f, 1.0f, 10), 0.5f);  // t limited to 1
    EXPECT_FLOAT_EQ(Swipe::snapStep(0.4f, 0.5f, -1.0f, 10), 0.4f);  // and to 0
}

TEST(DragMapLimits, EdgesFollowTheMapAndScreenSizes) {
    // Half the spare width is (2000 - 750) / 2 = 625, and the limit lies one unit inside it. Half
    // the spare height is 533, yet the limits are 648 and -416, so the vertical range is not
    // centred on zero and the two ends cannot be had from each other by a change of sign.
    const DragMap::Limits l = DragMap::limitsFor({2000, 2400}, {750, 1334});
    EXPECT_FLOAT_EQ(l.maxX, 624);
    EXPECT_FLOAT_EQ(l.minX, -624);
    EXPECT_FLOAT_EQ(l.maxY, 648);
    EXPECT_FLOAT_EQ(l.minY, -416);
}

TEST(DragMapLimits, APositionBeyondAnEdgeStopsThereAndASmallMapSitsAtTheMinimum) {
    const DragMap::Limits big = DragMap::limitsFor({2000, 2400}, {750, 1334});
    EXPECT_EQ(DragMap::clampToLimits({900, 0}, big), (eng::Vec2{624, 0}));
    EXPECT_EQ(DragMap::clampToLimits({-900, -900}, big), (eng::Vec2{-624, -416}));
    EXPECT_EQ(DragMap::clampToLimits({100, 200}, big), (eng::Vec2{100, 200}));
    // Narrower than the screen: min > max, and the minimum wins.
    const DragMap::Limits small = DragMap::limitsFor({600, 1334}, {750, 1334});
    // The order of the two limits decides this result. std::clamp has no defined result when the
    // minimum exceeds the maximum, so it cannot stand in here.
    EXPECT_FLOAT_EQ(DragMap::clampToLimits({0, 0}, small).x, small.minX);
}

TEST(BgAdapterSize, StretchesOnlyScreensTallerThan1600) {
    // The width grows by the same factor as the height, 1800 / 1600, so 800 becomes 900 and the
    // picture keeps its shape. Exactly 1600 still counts as not taller.
    EXPECT_EQ(BgAdapter::adaptedSize({800, 1600}, 1800), (eng::Vec2{900, 1800}));
    EXPECT_EQ(BgAdapter::adaptedSize({800, 1600}, 1600), (eng::Vec2{800, 1600}));
    EXPECT_EQ(BgAdapter::adaptedSize({750, 1334}, 1334), (eng::Vec2{750, 1334}));
}

class HomeWidgets : public hometest::HomeFixture {};

TEST_F(HomeWidgets, DraggingTheMapHoldsItInsideAndBlocksClicksOnlyDuringTheDrag) {
    eng::Node* map = eng::Node::create("Map", uiRoot);
    map->sizeDelta = {2000, 2400};
    map->addComponent<eng::Image>();
    auto* drag = map->addComponent<DragMap>();
    // The component gets a frame to start before pointer calls are sent to it directly.
    frame();
    eng::PointerEvent ev;
    ev.position = {375, 667};
    drag->onPointerDown(ev);
    drag->onBeginDrag(ev);
    EXPECT_TRUE(IGameGlobal::isDrag);
    // Far more than the map can travel, so the position must end exactly on the right-hand limit.
    ev.position = {375 + 5000, 667};
    drag->onDrag(ev);
    EXPECT_FLOAT_EQ(map->anchoredPosition.x, drag->_MAX_X);
    EXPECT_TRUE(drag->isMoved);
    drag->onEndDrag(ev);
    EXPECT_FALSE(IGameGlobal::isDrag);
    // A new drag is begun and never ended. The flag is static and outlives the map, so the map has
    // to clear it as it goes; the frame after destroy lets that happen.
    drag->onBeginDrag(ev);
    eng::Node::destroy(map);
    frame();
    EXPECT_FALSE(IGameGlobal::isDrag) << "a map destroyed mid-drag must not leave the buttons deaf";
}

TEST_F(HomeWidgets, ReleasedStripSnapsToItsPageAndLightsItsDot) {
    eng::Node* strip = eng::Node::create("Strip", uiRoot);
    strip->sizeDelta = {600, 400};
    auto* sv = strip->addComponent<eng::ScrollView>();
    sv->vertical = false;
    sv->horizontal = true;
    // Without inertia, only the snap moves the strip after release.
    sv->inertia = false;
    eng::Node* content = eng::Node::create("Content", strip);
    // Three pages of 600 fill 1800 units, leaving 1200 to scroll, so the middle page rests at 600
    // / 1200 = 0.5.
    content->sizeDelta = {1800, 400};
    sv->setContent(content);
    for (int i = 0; i < 3; ++i) eng::Node::create("Page" + std::to_string(i), content)->sizeDelta = {600, 400};
    auto* swipe = strip->addComponent<SwipePageViewWithDots>();
    for (int i = 0; i < 3; ++i) {
        eng::Node* d = eng::Node::create("Dot" + std::to_string(i), uiRoot);
        d->addComponent<eng::Image>();
        // Binding the same field name again adds to the list, so the dots must be bound in page
        // order.
        swipe->bindField("pageDots", d);
    }
    frame();
    ASSERT_EQ(swipe->pagePositions.size(), 3u);
    // 0.4 is 0.1 away from page 1 and 0.4 from page 0. The page index and the dots change at
    // release, before the strip has moved.
    sv->setHorizontalNormalizedPosition(0.4f);
    eng::PointerEvent ev;
    swipe->onBeginDrag(ev);
    swipe->onEndDrag(ev);
    EXPECT_EQ(swipe->currentPageIndex, 1);
    EXPECT_EQ(swipe->pageDots[1].get()->color, swipe->activeDotColor);
    EXPECT_EQ(swipe->pageDots[0].get()->color, swipe->inactiveDotColor);
    // The snap covers part of the remaining way each frame, so it gets time to settle and is
    // compared with a tolerance.
    frames(120);
    EXPECT_NEAR(sv->horizontalNormalizedPosition(), 0.5f, 1e-3f);
}

TEST_F(HomeWidgets, WiggleStartsPausedTurnsWhenPlayedAndHoldsWhenPaused) {
    eng::Node* btn = eng::Node::create("Btn", uiRoot);
    auto* rot = btn->addComponent<ButtonRotate>();
    frame();
    frames(10);
    EXPECT_FALSE(rot->isPlaying());
    EXPECT_FLOAT_EQ(btn->rotationZ, 0);
    rot->PlayAnimation();
    frames(15);  // a quarter second into the first turn towards +10
    EXPECT_GT(btn->rotationZ, 0.5f);
    EXPECT_LE(btn->rotationZ, 10.0f);
    rot->PauseAnimation();
    // Pausing keeps the angle reached; it does not turn the button back to zero.
    const float held = btn->rotationZ;
    frames(30);
    EXPECT_FLOAT_EQ(btn->rotationZ, held);
}

TEST_F(HomeWidgets, AutoPlayStartsAfterItsDelay) {
    eng::Node* btn = eng::Node::create("Btn", uiRoot);
    // The node is inactive while autoPlay and delay are set, so the component does not start with
    // their default values.
    btn->setActive(false);
    auto* rot = btn->addComponent<ButtonRotate>();
    rot->autoPlay = true;
    rot->delay = 0.5f;
    btn->setActive(true);
    // At 60 frames a second, 20 frames are about 0.33 s, short of the 0.5 s delay; 40 are about
    // 0.67 s, past it.
    frames(20);
    EXPECT_FALSE(rot->isPlaying());
    frames(20);
    EXPECT_TRUE(rot->isPlaying());
}

TEST_F(HomeWidgets, TouchLayerSwallowsTapsOnlyWhileBlocked) {
    auto* layer = open<TouchLayer>(VID::TouchLayer);
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->blocking());
    // The layer stays open all along; the event switches its button on or off together with the
    // blocking state. A disabled button is what lets taps through to the views beneath.
    fw::ObserverMgr::Instance()->DispatchEvent(events::BlockTouch{true});
    EXPECT_TRUE(layer->blocking());
    EXPECT_TRUE(layer->btn.get()->enabled());
    fw::ObserverMgr::Instance()->DispatchEvent(events::BlockTouch{false});
    EXPECT_FALSE(layer->blocking());
    EXPECT_FALSE(layer->btn.get()->enabled());
}

}  // namespace
