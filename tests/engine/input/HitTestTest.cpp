/*
 * Checks which node Input::hitTest picks for a point, and how points convert between screen
 * pixels, design units and a node's own space. The tests start from the fixture's fresh root,
 * place boxes by centre and size, and query directly, so no pointer events are queued and the
 * journal plays no part. Points are in design units with y going up, and a box's centre counts
 * from its parent's bottom-left corner, so nested positions add up. The hit tests put a Catcher on
 * the boxes that may be hit.
 */
#include <gtest/gtest.h>

#include "engine/core/Canvas.h"
#include "tests/engine/input/InputTestSupport.h"

using namespace eng;
using namespace inputtest;

namespace {

class HitTestTest : public ::testing::Test {
protected:
    void SetUp() override { ui = makeUiRoot(); }
    void TearDown() override { tearDownUi(); }
    Node* ui = nullptr;
};

// Makes a full-size layer with its own nested canvas. The stretch keeps child centres equal to
// design points, and overrideSorting makes sortOrder count although the canvas has a parent. The
// layer has no Catcher, so only boxes inside it can be hit.
Node* overlay(const char* name, Node* parent, int sortOrder) {
    Node* v = Node::create(name, parent);
    v->stretchToParent();
    auto* c = v->addComponent<Canvas>();
    c->overrideSorting = true;
    c->sortOrder = sortOrder;
    return v;
}

}  // namespace

TEST_F(HitTestTest, LaterInTreeWinsInsideOneCanvas) {
    Node* a = box("a", ui, {100, 100}, {100, 100});
    Node* b = box("b", ui, {120, 100}, {100, 100});
    a->addComponent<Catcher>("a", 0);
    b->addComponent<Catcher>("b", 0);
    // a covers x 50 to 150 and b covers 70 to 170: x 110 lies on both, x 55 on a alone.
    EXPECT_EQ(Input::hitTest({110, 100}), b);
    EXPECT_EQ(Input::hitTest({55, 100}), a);
    EXPECT_EQ(Input::hitTest({400, 400}), nullptr);
    b->setAsFirstSibling();
    EXPECT_EQ(Input::hitTest({110, 100}), a);
}

TEST_F(HitTestTest, HigherSortOrderWinsEvenWhenEarlierInTree) {
    Node* top = overlay("top", ui, 20);
    Node* low = overlay("low", ui, 5);
    Node* a = box("a", top, {200, 200}, {100, 100});
    Node* b = box("b", low, {200, 200}, {100, 100});
    a->addComponent<Catcher>("a", 0);
    b->addComponent<Catcher>("b", 0);
    EXPECT_EQ(Input::hitTest({200, 200}), a);
    // A second root canvas with a higher order is above the first one as a whole.
    Node* popupRoot = Node::create("popups");
    popupRoot->addComponent<Canvas>()->sortOrder = 100;
    popupRoot->addComponent<CanvasScaler>();
    // makeUiRoot fitted the canvases before this root existed, so they are fitted again before its
    // box is queried.
    World::get().fitRootCanvases();
    Node* p = box("p", popupRoot, {200, 200}, {10, 10});
    p->addComponent<Catcher>("p", 0);
    EXPECT_EQ(Input::hitTest({200, 200}), p);
    // Inactive nodes and nodes without a catching component are never hit.
    p->setActive(false);
    EXPECT_EQ(Input::hitTest({200, 200}), a);
    a->getComponent<Catcher>()->setEnabled(false);
    EXPECT_EQ(Input::hitTest({200, 200}), b);
}

TEST_F(HitTestTest, MaskedOutPartsOfChildrenAreNotHit) {
    Node* viewport = box("viewport", ui, {300, 300}, {100, 100});
    viewport->addComponent<TestMask>();
    Node* row = box("row", viewport, {50, 50}, {400, 40});  // much wider than the viewport
    row->addComponent<Catcher>("row", 0);
    // The viewport shows x 250 to 350. The row's centre lands on 300, so it reaches from x 100 to
    // 500.
    EXPECT_EQ(Input::hitTest({300, 300}), row);
    EXPECT_EQ(Input::hitTest({450, 300}), nullptr);  // on the row but outside the mask
    // A nested mask clips too.
    Node* inner = box("inner", row, {200, 20}, {20, 40});
    inner->addComponent<TestMask>();
    Node* dot = box("dot", inner, {10, 20}, {60, 10});
    dot->addComponent<Catcher>("dot", 0);
    // inner clips to x 290 to 310 while dot spans 270 to 330. At x 320 the dot is cut away and the
    // row behind it answers.
    EXPECT_EQ(Input::hitTest({300, 300}), dot);
    EXPECT_EQ(Input::hitTest({320, 300}), row);
}

TEST_F(HitTestTest, RotationAndScaleAreRespected) {
    Node* bar = box("bar", ui, {400, 400}, {200, 20});
    bar->rotationZ = 90;  // now a tall thin bar
    bar->addComponent<Catcher>("bar", 0);
    EXPECT_EQ(Input::hitTest({400, 490}), bar);
    EXPECT_EQ(Input::hitTest({490, 400}), nullptr);
    bar->rotationZ = 0;
    bar->localScale = {0.5f, 1, 1};
    EXPECT_EQ(Input::hitTest({440, 400}), bar);
    EXPECT_EQ(Input::hitTest({460, 400}), nullptr);
    // Scaled to nothing, as at the start of a pop-in: covers no point.
    bar->localScale = {0, 0, 1};
    // A zero scale has no inverse to map the point back with, so even the exact centre must give
    // no hit.
    EXPECT_EQ(Input::hitTest({400, 400}), nullptr);
}

TEST_F(HitTestTest, CanvasGroupThatDoesNotBlockLetsPointersThrough) {
    Node* under = box("under", ui, {100, 100}, {100, 100});
    under->addComponent<Catcher>("under", 0);
    Node* group = box("group", ui, {100, 100}, {100, 100});
    group->addComponent<CanvasGroup>()->blocksPointers = false;
    Node* over = box("over", group, {50, 50}, {100, 100});
    over->addComponent<Catcher>("over", 0);
    // All three boxes cover this point and over comes last in the tree; the flag on its parent
    // group takes it out.
    EXPECT_EQ(Input::hitTest({100, 100}), under);
}

TEST_F(HitTestTest, ScreenAndDesignConversionsFlipY) {
    // Half a pixel per unit, y down on the screen.
    const Vec2 px = Input::designToScreen({100, 0});
    EXPECT_FLOAT_EQ(px.x, 50);
    // (1334 - 0) * 0.5 = 667, the bottom edge of the screen.
    EXPECT_FLOAT_EQ(px.y, 667);
    const Vec2 back = Input::screenToDesign({10, 20});
    EXPECT_FLOAT_EQ(back.x, 20);
    EXPECT_FLOAT_EQ(back.y, 1294);
    Node* n = box("n", ui, {200, 300}, {10, 10});
    n->localScale = {2, 2, 1};
    const Vec2 local = Input::screenToLocal(n, Input::designToScreen({210, 300}));
    // (210 - 200) / 2 = 5: local units are measured from the node's centre, before its scale.
    EXPECT_NEAR(local.x, 5, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    // Scaled by 2, the box covers x 190 to 210 and y 290 to 310.
    EXPECT_TRUE(Input::containsDesignPoint(n, {209, 309}));
    EXPECT_FALSE(Input::containsDesignPoint(n, {211, 300}));
    EXPECT_TRUE(Input::containsScreenPoint(n, Input::designToScreen({191, 291})));
    EXPECT_FALSE(Input::containsScreenPoint(n, Input::designToScreen({200, 289})));
}
