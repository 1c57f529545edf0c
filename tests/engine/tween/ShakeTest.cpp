/*
 * Checks shaking of position, rotation and scale: the swings stay within the given strength, fade
 * when asked to, and end exactly on the value the node had at the start. Random numbers drive the
 * swings, so tests that check their size seed the generator first to get the same run each time.
 */
#include <cmath>

#include "engine/core/Random.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace eng;

using TweenShake = TweenFixture;

TEST_F(TweenShake, EveryShakeMovesWithinItsStrengthAndEndsOnTheStart) {
    Random::seed(7);
    Node* n = Node::create("n");
    n->anchoredPosition = {30, -40};
    n->rotationZ = 15;
    n->localScale = {1, 2, 1};
    auto pos = Tweens::shakePosition(n, 2.0f, Vec2{2, 3});
    // The three shakes run side by side on one node and last 2, 1 and 1.5 s, so the loop's 1.33 s
    // also sees one end while the others go on.
    auto rot = Tweens::shakeRotation(n, 1.0f, 20);
    auto scl = Tweens::shakeScale(n, 1.5f, 0.5f);
    bool moved = false, turned = false, grew = false;
    for (int i = 0; i < 40; ++i) {
        frame(1.0f / 30);
        const Vec2 d = n->anchoredPosition - Vec2{30, -40};
        EXPECT_LE(std::fabs(d.x), 2.0f + 1e-4f);
        EXPECT_LE(std::fabs(d.y), 3.0f + 1e-4f);
        EXPECT_LE(std::fabs(n->rotationZ - 15), 20.0f + 1e-4f);
        EXPECT_LE(std::fabs(n->localScale.y - 2), 0.5f + 1e-4f);
        // The limits above would also hold for a node that stands still; these flags prove that
        // each shake did something.
        moved |= d.length() > 0.1f;
        turned |= std::fabs(n->rotationZ - 15) > 1;
        grew |= std::fabs(n->localScale.x - 1) > 0.01f;
    }
    EXPECT_TRUE(moved && turned && grew);
    frame(1.0f);
    // Compared exactly: the start value itself has to come back, not the sum of many small swings.
    EXPECT_EQ(n->anchoredPosition, (Vec2{30, -40}));
    EXPECT_EQ(n->rotationZ, 15);
    EXPECT_EQ(n->localScale, (Vec3{1, 2, 1}));
    EXPECT_FALSE(pos->isActive() || rot->isActive() || scl->isActive());
}

TEST_F(TweenShake, FadingOutShrinksTheSwings) {
    Random::seed(11);
    Node* n = Node::create("n");
    auto s = Tweens::shakePosition(n, 2.0f, 10.0f, 10, 90, true);
    frame(0.01f);
    // 2 s with 10 passed as the fourth argument makes 20 points, so 18 is the last but one and 19
    // the closing one.
    ASSERT_EQ(s->pointCount(), 20);
    const float early = s->startOffsetOf(0).length();
    const float late = s->startOffsetOf(18).length();
    EXPECT_NEAR(early, 10.0f, 0.5f);
    EXPECT_LT(late, 1.0f);
    // The last offset is zero, which brings the node back to its start.
    EXPECT_EQ(s->startOffsetOf(19), (Vec2{0, 0}));
}

TEST_F(TweenShake, KilledWithCompletionRestoresAndDestroyedNodeIsLeftAlone) {
    Node* n = Node::create("n");
    n->anchoredPosition = {5, 5};
    auto s = Tweens::shakePosition(n, 1.0f, 4.0f);
    frame(0.33f);
    // Completing in mid-swing puts the start position back rather than leaving the current offset
    // in place.
    s->kill(true);
    EXPECT_EQ(n->anchoredPosition, (Vec2{5, 5}));
    Node* m = Node::create("m");
    bool called = false;
    Tweens::shakeRotation(m, 1.0f)->onComplete([&] { called = true; });
    frame(0.2f);
    Node::destroy(m);
    frame(2.0f);
    EXPECT_FALSE(called);
}
