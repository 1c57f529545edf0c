#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "framework/events/Listener.h"
#include "framework/core/IManagerBase.h"
#include "framework/events/ObserverMgr.h"
#include "framework/analytics/FBUtils.h"
#include "game/config/Events.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/levels/DragObject.h"
#include "tests/engine/input/InputTestSupport.h"

using eng::Vec2;
using namespace inputtest;

namespace {

// A root canvas at half a pixel per design unit, an item in a bar near the bottom and a
// drop target over the upper half. Pointer points are given in design units.
class DragObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = makeUiRoot();
        fw::ObserverMgr::Create();
        fw::ObserverMgr::Instance()->AddEventListener(fw::Listener::fromLambda(this, [this](const events::RectangleContains& e) {
            dropped.push_back(e.nodeName);
        }));
        fw::FBUtils::setTracker([this](const std::string& name) { reports.push_back(name); });
        target = box("target", ui, {375, 900}, {600, 600});
        eng::Node* bar = box("bar", ui, {375, 100}, {750, 200});
        item = box("item2", bar, {200, 100}, {120, 120});
        drag = item->addComponent<DragObject>();
        drag->targetRect = eng::Weak<eng::Node>(target);
        eng::Engine::frame(1.0f / 60);  // first frame: the item takes its start
    }
    void TearDown() override {
        fw::FBUtils::setTracker(nullptr);
        fw::IManagerBase::terminateAll();
        tearDownUi();
    }

    eng::Node* ui = nullptr;
    eng::Node* target = nullptr;
    eng::Node* item = nullptr;
    DragObject* drag = nullptr;
    std::vector<std::string> dropped, reports;
};

}  // namespace

TEST_F(DragObjectTest, TheGrabPointStaysUnderTheFingerInDesignUnits) {
    const Vec2 start = item->anchoredPosition;
    EXPECT_EQ(drag->originalPosition, start);
    // Grab 10 units right of and 5 above the item's centre (bar at x 0..750, item at 200 in it).
    const Vec2 grab{210, 105};
    down(grab);
    EXPECT_FLOAT_EQ(item->localScale.x, DragObject::kPressScale);
    EXPECT_EQ(item->anchoredPosition, start);  // the press alone moves nothing
    move({260, 135});
    move({310, 155});
    // 100 right and 50 up, as far as the finger went in design units (not in screen pixels).
    EXPECT_NEAR(item->anchoredPosition.x, start.x + 100, 0.01);
    EXPECT_NEAR(item->anchoredPosition.y, start.y + 50, 0.01);
    up({310, 155});
}

TEST_F(DragObjectTest, LetGoOutsideTheTargetGoesBackAndSendsNothing) {
    down({200, 100});
    move({500, 300});
    up({500, 300});  // below the target's bottom edge at 600
    EXPECT_EQ(item->anchoredPosition, drag->originalPosition);
    EXPECT_FLOAT_EQ(item->localScale.x, 1);
    EXPECT_TRUE(item->activeSelf());
    EXPECT_TRUE(dropped.empty());
    EXPECT_TRUE(reports.empty());
    // And it can be dragged again.
    down({200, 100});
    move({200, 800});
    up({200, 800});
    EXPECT_EQ(dropped, std::vector<std::string>{"item2"});
}

TEST_F(DragObjectTest, LetGoInsideTheTargetHidesTheItemAndReportsIt) {
    UserSaveUtil::Create()->caseLv = 4;
    down({200, 100});
    move({300, 700});
    move({375, 900});
    up({375, 900});
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(item->anchoredPosition, drag->originalPosition);
    EXPECT_EQ(dropped, std::vector<std::string>{"item2"});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "level_4_select_item2");
}
