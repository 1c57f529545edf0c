#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

class RectTransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::get().clear();
        root = Node::create("root");
        root->pivot = {0, 0};
        root->sizeDelta = {400, 200};
    }
    void TearDown() override { World::get().clear(); }
    Node* root = nullptr;
};

void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

}  // namespace

TEST_F(RectTransformTest, AnchorsPivotAndAnchoredPositionPlaceThePivot) {
    struct Case { Vec2 aMin, aMax, pivot, pos, size; Vec2 wantWorld; Vec2 wantSize; };
    const Case cases[] = {
        // Centre anchor, centre pivot: the middle of the parent.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {200, 100}, {50, 20}},
        // Top-left anchor, top-left pivot, offset right and down.
        {{0, 1}, {0, 1}, {0, 1}, {10, -5}, {50, 20}, {10, 195}, {50, 20}},
        // Bottom-right anchor with bottom-right pivot.
        {{1, 0}, {1, 0}, {1, 0}, {-4, 3}, {30, 30}, {396, 3}, {30, 30}},
        // Stretched over the parent with 20 units less on each axis; the pivot sits in the middle.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {200, 100}, {380, 180}},
        // Stretched horizontally along the top, pivot at the top.
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 40}, {200, 190}, {400, 40}},
    };
    for (const Case& c : cases) {
        Node* n = Node::create("n", root);
        n->setAnchors(c.aMin, c.aMax);
        n->pivot = c.pivot;
        n->anchoredPosition = c.pos;
        n->sizeDelta = c.size;
        expectNear(n->worldPosition(), c.wantWorld);
        expectNear(n->size(), c.wantSize);
        const Rect r = n->localRect();
        EXPECT_NEAR(r.x, -c.pivot.x * c.wantSize.x, 1e-3f);
        EXPECT_NEAR(r.h, c.wantSize.y, 1e-3f);
    }
}

TEST_F(RectTransformTest, SetSizeAccountsForStretchedAnchors) {
    Node* n = Node::create("n", root);
    n->setAnchors({0, 0}, {1, 0.5f});
    n->setSize({300, 80});
    expectNear(n->size(), {300, 80});
    expectNear(n->sizeDelta, {-100, -20});
    // The size follows when the parent grows, the delta stays.
    root->sizeDelta = {500, 200};
    expectNear(n->size(), {400, 80});
}

TEST_F(RectTransformTest, LocalToWorldAppliesScaleAndRotation) {
    Node* a = Node::create("a", root);
    a->anchorMin = a->anchorMax = {0, 0};
    a->anchoredPosition = {100, 50};
    a->localScale = {2, 2, 1};
    a->rotationZ = 90;
    Node* b = Node::create("b", a);
    b->anchoredPosition = {10, 0};  // a's rect is centred on its pivot, so this is 10 right of it
    // 10 along a's x, scaled by 2 and turned a quarter counter-clockwise: 20 up.
    expectNear(b->worldPosition(), {100, 70});
    // worldToLocal inverts it, and a corner of b lands where expected.
    expectNear(b->worldToLocal({100, 70}), {0, 0});
    expectNear(a->worldToLocal(b->localToWorld().apply({5, 0})), {15, 0});
}

TEST_F(RectTransformTest, SetWorldPositionMovesThePivotThere) {
    Node* a = Node::create("a", root);
    a->localScale = {0.5f, 0.5f, 1};
    a->rotationZ = 30;
    Node* b = Node::create("b", a);
    b->setAnchors({0, 0}, {1, 1});
    b->sizeDelta = {-10, -10};
    b->setWorldPosition({123, 45});
    expectNear(b->worldPosition(), {123, 45});
    b->setWorldPosition({-7, 300});
    expectNear(b->worldPosition(), {-7, 300});
}
