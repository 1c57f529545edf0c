#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Props.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/input/InputTestSupport.h"

using namespace eng;
using namespace inputtest;

namespace {

constexpr float kDt = 1.0f / 60;

// A 400 x 400 viewport at the middle of the design showing a 1200 tall list pinned at its top.
class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = makeUiRoot();
        viewport = box("viewport", ui, {375, 667}, {400, 400});
        viewport->addComponent<TestMask>();
        content = Node::create("content", viewport);
        content->setAnchors({0, 1}, {1, 1});
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 1200};
        content->anchoredPosition = {0, 0};
        sv = viewport->addComponent<ScrollView>();
        sv->onValueChanged = [this](Vec2 p) { changes.push_back(p.y); };
    }
    void TearDown() override { tearDownUi(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) World::get().updateComponents(kDt);
    }
    float y() const { return content->anchoredPosition.y; }

    Node* ui = nullptr;
    Node* viewport = nullptr;
    Node* content = nullptr;
    ScrollView* sv = nullptr;
    std::vector<float> changes;
};

}  // namespace

TEST_F(ScrollViewTest, FindsItsContentAndNormalizedPositionRoundTrips) {
    EXPECT_EQ(sv->content(), content);
    EXPECT_FLOAT_EQ(sv->verticalNormalizedPosition(), 1);  // at the top
    struct Case { float n; float wantY; };
    for (Case c : {Case{0, 800}, Case{0.25f, 600}, Case{1, 0}, Case{0.5f, 400}}) {
        sv->setVerticalNormalizedPosition(c.n);
        EXPECT_NEAR(y(), c.wantY, 1e-3f);
        EXPECT_NEAR(sv->verticalNormalizedPosition(), c.n, 1e-4f);
    }
    EXPECT_EQ(changes.size(), 4u);
    EXPECT_NEAR(changes.back(), 0.5f, 1e-4f);
    // The horizontal axis is off: its position never moves.
    sv->setHorizontalNormalizedPosition(0.7f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);
}

TEST_F(ScrollViewTest, DragOnAButtonInsideScrollsAndDoesNotClick) {
    Node* row = box("row", content, {200, -100}, {400, 100});  // in the list's top part
    row->anchorMin = row->anchorMax = {0, 1};
    row->addComponent<Catcher>("row", Component::PDown | Component::PUp | Component::PClick);
    down({375, 750});
    move({375, 780});  // past the threshold: the list takes the drag from here
    move({375, 900});
    up({375, 900});
    EXPECT_EQ(journal(), "row:down row:up");
    EXPECT_NEAR(y(), 120, 1e-3f);
    // A plain tap still clicks (the row moved up with the list, mostly out of the mask).
    journal().clear();
    sv->stopMovement();
    down({375, 850});
    up({375, 852});
    EXPECT_EQ(journal(), "row:down row:up row:click");
}

TEST_F(ScrollViewTest, InertiaCarriesOnAfterReleaseThenDecaysAndStops) {
    down({375, 500});
    move({375, 520});
    for (int i = 1; i <= 10; ++i) {
        move({375, 520.0f + 10.0f * static_cast<float>(i)});  // 600 units per second
        frames(1);
    }
    up({375, 620});
    const float released = y();
    EXPECT_GT(sv->velocity().y, 300);
    frames(30);
    const float later = y();
    EXPECT_GT(later, released + 50);
    frames(600);
    EXPECT_FLOAT_EQ(sv->velocity().y, 0);
    const float stopped = y();
    frames(10);
    EXPECT_FLOAT_EQ(y(), stopped);
    EXPECT_LE(stopped, 800);
}

TEST_F(ScrollViewTest, AFingerLaidOnAFlingStopsItAndTheWheelThrowsNothing) {
    // A row inside takes the press, as the messenger's rows do: the list still hears of it.
    Node* row = box("row", content, {200, -300}, {400, 600});
    row->anchorMin = row->anchorMax = {0, 1};
    row->addComponent<Catcher>("row", Component::PDown | Component::PUp | Component::PClick);
    sv->setVelocity({0, 2000});
    frames(5);
    const float flung = y();
    EXPECT_GT(flung, 100);
    down({375, 667});
    EXPECT_FLOAT_EQ(sv->velocity().y, 0);
    frames(30);
    EXPECT_FLOAT_EQ(y(), flung);
    up({375, 667});
    frames(30);
    EXPECT_FLOAT_EQ(y(), flung);
    // The wheel moves the list by its notches and leaves it still.
    Input::wheel(Input::designToScreen({375, 667}), -2);
    Input::process();
    EXPECT_NEAR(y(), flung + 80, 1e-3f);
    EXPECT_FLOAT_EQ(sv->velocity().y, 0);
    frames(30);
    EXPECT_NEAR(y(), flung + 80, 1e-3f);
}

TEST_F(ScrollViewTest, ElasticEndsStretchAndSpringBackClampedEndsStop) {
    // Pull the top of the list down by 200: the list follows only part of the way.
    down({375, 800});
    move({375, 780});
    move({375, 580});
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), -200);
    up({375, 580});
    frames(120);
    EXPECT_NEAR(y(), 0, 0.01f);
    // Clamped: never past the end.
    sv->elastic = false;
    down({375, 800});
    move({375, 780});
    move({375, 580});
    EXPECT_FLOAT_EQ(y(), 0);
    up({375, 580});
    // Thrown hard towards the bottom end: stops exactly there.
    sv->setVelocity({0, 5000});
    frames(300);
    EXPECT_FLOAT_EQ(y(), 800);
    EXPECT_FLOAT_EQ(sv->velocity().y, 0);
}

TEST_F(ScrollViewTest, WheelScrollsWithinTheEnds) {
    const Vec2 at = Input::designToScreen({375, 667});
    Input::wheel(at, -2);  // towards the user: further down the list
    Input::process();
    EXPECT_NEAR(y(), 80, 1e-3f);
    Input::wheel(at, 5);
    Input::process();
    EXPECT_NEAR(y(), 0, 1e-3f);
    sv->wheelSensitivity = 1000;
    Input::wheel(at, -1);
    Input::process();
    EXPECT_NEAR(y(), 800, 1e-3f);
}

TEST_F(ScrollViewTest, ReadsItsTemplateValues) {
    Node* other = box("other", ui, {100, 100}, {100, 100});
    Node* inner = Node::create("inner", other);
    Node* list = Node::create("list", inner);
    auto* s = other->addComponent<ScrollView>();
    const Json j = Json::parse(R"({"vertical": false, "horizontal": true, "inertia": false, "decelerationRate": 0.5,
                                   "elastic": false, "content": "inner/list", "wheelSensitivity": 12})");
    s->readProps(Props(j));
    EXPECT_FALSE(s->vertical);
    EXPECT_TRUE(s->horizontal);
    EXPECT_FALSE(s->inertia);
    EXPECT_FLOAT_EQ(s->decelerationRate, 0.5f);
    EXPECT_FALSE(s->elastic);
    EXPECT_FLOAT_EQ(s->wheelSensitivity, 12);
    EXPECT_EQ(s->content(), list);
}
