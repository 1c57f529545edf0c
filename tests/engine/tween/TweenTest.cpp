/*
 * Checks single tweens: values over time, start and end rules, callbacks, loops, killing, pausing,
 * destroyed nodes and the two clocks. The usual pattern is to create a tween, step frames by hand
 * and compare the property with a value worked out from the curve. Linear easing is set where a
 * halfway value should be easy to read. The last tests look at the manager itself, which can also
 * be stepped by the engine's frame loop and asked whether running tweens will end.
 */
#include <string>
#include <vector>

#include "engine/core/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace eng;

using TweenBasics = TweenFixture;

TEST_F(TweenBasics, MovesThroughTheMiddleAndLandsExactlyOnTheTarget) {
    Node* n = Node::create("n");
    n->anchoredPosition = {0, 0};
    int completed = 0;
    auto t = Tweens::moveTo(n, {100, -50}, 1.0f)->withEase(Ease::Linear)->onComplete([&] { ++completed; });
    frame(0.5f);
    EXPECT_NEAR(n->anchoredPosition.x, 50, 1e-3);
    EXPECT_NEAR(n->anchoredPosition.y, -25, 1e-3);
    EXPECT_TRUE(t->isPlaying());
    // Goes 0.2 s past the end. The value must stop on the target and match it exactly, without
    // overshoot.
    frame(0.7f);
    EXPECT_EQ(n->anchoredPosition, (Vec2{100, -50}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t->isActive());
    frame(1.0f);  // a finished tween stays finished and its handle stays usable
    EXPECT_EQ(completed, 1);
    // Completing a tween that has already finished must not run its callback a second time.
    t->kill(true);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenManager::get().activeCount(), 0);
}

TEST_F(TweenBasics, DefaultEaseIsOutQuad) {
    Node* n = Node::create("n");
    Tweens::moveXTo(n, 100, 1.0f);
    frame(0.5f);
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, so 75 of 100.
    EXPECT_NEAR(n->anchoredPosition.x, 75, 1e-3);
}

TEST_F(TweenBasics, DelayWaitsAndReadsTheStartValueWhenItStarts) {
    Node* n = Node::create("n");
    bool started = false;
    auto t = Tweens::moveXTo(n, 10, 1.0f)->withEase(Ease::Linear)->withDelay(0.5f)->onStart([&] { started = true; });
    frame(0.4f);
    EXPECT_FALSE(started);
    EXPECT_EQ(n->anchoredPosition.x, 0);
    n->anchoredPosition.x = 4;  // moved by someone else during the delay
    // This frame brings the total to the 0.5 s of delay, which is when the start callback runs and
    // the start value is read. A start read at creation would give 5 below, not 7.
    frame(0.1f);
    EXPECT_TRUE(started);
    frame(0.5f);
    EXPECT_NEAR(n->anchoredPosition.x, 7, 1e-3);  // halfway from 4 to 10
}

TEST_F(TweenBasics, RelativeAndFromValues) {
    Node* a = Node::create("a");
    a->anchoredPosition = {10, 20};
    Tweens::moveBy(a, {-1000, 0}, 0.5f);
    Node* b = Node::create("b");
    b->localScale = {1, 1, 1};
    auto fromZero = Tweens::scaleTo(b, 1.0f, 0.2f)->from(Vec3{0, 0, 0});
    EXPECT_EQ(b->localScale, (Vec3{0, 0, 0}));  // shown at once, before the first step
    frame(0.6f);
    // The offset is added to the position the node had: 10 - 1000 = -990, while y keeps its 20.
    EXPECT_EQ(a->anchoredPosition, (Vec2{-990, 20}));
    EXPECT_EQ(b->localScale, (Vec3{1, 1, 1}));
}

TEST_F(TweenBasics, EveryNodePropertyTween) {
    Node* parent = Node::create("p");
    parent->anchoredPosition = {100, 100};
    Node* n = Node::create("n", parent);
    auto* img = n->addComponent<Image>();
    img->fillAmount = 1;
    // Several tweens share one node and must touch only their own axis; a tween writing the whole
    // vector would undo its neighbours.
    Tweens::moveYTo(n, 30, 1);
    Tweens::scaleXTo(n, 2, 1);
    Tweens::scaleYTo(n, 3, 1);
    Tweens::rotateTo(n, -1800, 1);
    Tweens::fillTo(img, 0.25f, 1);
    Node* w = Node::create("w", parent);
    Tweens::worldMoveTo(w, {0, 0}, 1);
    frame(1.0f);
    EXPECT_EQ(n->anchoredPosition, (Vec2{0, 30}));
    EXPECT_EQ(n->localScale, (Vec3{2, 3, 1}));
    EXPECT_EQ(n->rotationZ, -1800);  // straight there: five turns, no wrapping
    EXPECT_EQ(img->fillAmount, 0.25f);
    // The parent stands at (100, 100), so a tween that took the target as a local position would
    // not end at the world origin.
    EXPECT_NEAR(w->worldPosition().x, 0, 1e-3);
    EXPECT_NEAR(w->worldPosition().y, 0, 1e-3);
}

TEST_F(TweenBasics, FadeAndColourWorkOnTintsAndCanvasGroups) {
    Node* pic = Node::create("pic");
    auto* tint = pic->addComponent<TintedThing>();
    Node* panel = Node::create("panel");
    panel->addComponent<TintedThing>();
    auto* group = panel->addComponent<CanvasGroup>();
    Node* bare = Node::create("bare");
    Tweens::fadeTo(pic, 0.0f, 0.5f);
    Tweens::fadeTo(panel, 0.2f, 0.5f);  // the group wins over the graphic
    // This node has neither a tint nor a canvas group, so there is nothing to fade.
    auto nothing = Tweens::fadeTo(bare, 0.0f, 0.5f);
    frame(0.5f);
    EXPECT_EQ(tint->color.a, 0.0f);
    EXPECT_EQ(group->alpha, 0.2f);
    EXPECT_EQ(panel->getComponent<TintedThing>()->color.a, 1.0f);
    EXPECT_FALSE(nothing->isActive());  // it still ran its time
    // The colour starts from what the fade left: alpha 0, green 1. Halfway to opaque red both are
    // 0.5.
    Tweens::colorTo(tint, Color{1, 0, 0, 1}, 1.0f)->withEase(Ease::Linear);
    frame(0.5f);
    EXPECT_NEAR(tint->color.g, 0.5f, 1e-4);
    EXPECT_NEAR(tint->color.a, 0.5f, 1e-4);
}

TEST_F(TweenBasics, CountUpHandsOutWholeNumbers) {
    std::vector<int> seen;
    Tweens::countTo(10, 20, 1.0f, [&](int v) { seen.push_back(v); })->withEase(Ease::Linear);
    ASSERT_EQ(seen.size(), 1u);  // the start value is shown at once
    EXPECT_EQ(seen[0], 10);
    // Each frame adds 2.5, for raw values of 12.5, 15, 17.5 and 20.
    frames(4, 0.25f);
    EXPECT_EQ(seen, (std::vector<int>{10, 13, 15, 18, 20}));  // 12.5 and 17.5 round away from zero
    float scroll = 1;
    // Tweens any value through a getter and a setter; with no start given, the getter supplies it.
    Tweens::value<float>([&] { return scroll; }, [&](float v) { scroll = v; }, 0.0f, 0.5f);
    frame(0.5f);
    EXPECT_EQ(scroll, 0.0f);
}

// Two loops of 1 s take three frames, with one update in each. Frame two crosses into the second
// loop, so its step comes before its update. Frame three reaches the end, where the order is
// update, step, complete, kill.
TEST_F(TweenBasics, CallbacksRunInOrder) {
    Node* n = Node::create("n");
    std::vector<std::string> log;
    Tweens::moveXTo(n, 1, 1.0f)
        ->withLoops(2)
        ->onStart([&] { log.push_back("start"); })
        ->onUpdate([&] { log.push_back("update"); })
        ->onStepComplete([&] { log.push_back("step"); })
        ->onComplete([&] { log.push_back("complete"); })
        ->onKill([&] { log.push_back("kill"); });
    frame(0.5f);
    frame(1.0f);
    frame(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "step", "update", "update", "step", "complete", "kill"}));
}

// One looping setup with the value expected part of the way and at the end. The probe time has to
// be a multiple of 0.25, because it is turned into a whole number of frames of that length.
struct LoopCase {
    LoopType type;
    int loops;
    float probeTime;
    float probeValue;
    float endValue;
    int steps;
};

TEST_F(TweenBasics, LoopKinds) {
    // All tweens go from 0 to 10 in 1 s. Incremental at 1.5 s has 10 from the first loop plus 5
    // from the second, so 15. Yoyo ends on 0 after an even number of loops and on 10 after an odd
    // number.
    const LoopCase cases[] = {
        {LoopType::Restart, 3, 1.5f, 5, 10, 3},
        {LoopType::Yoyo, 2, 1.25f, 7.5f, 0, 2},
        {LoopType::Yoyo, 3, 2.5f, 5, 10, 3},
        {LoopType::Incremental, 2, 1.5f, 15, 20, 2},
    };
    for (const LoopCase& c : cases) {
        // Labels a failure with type and loop count in one number, as the tens and the units.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        // The fixture resets between tests, not between cases, so each case clears the previous
        // one's node and tween itself.
        reset();
        Node* n = Node::create("n");
        int steps = 0;
        bool done = false;
        Tweens::moveXTo(n, 10, 1.0f)
            ->withEase(Ease::Linear)
            ->withLoops(c.loops, c.type)
            ->onStepComplete([&] { ++steps; })
            ->onComplete([&] { done = true; });
        frames(static_cast<int>(c.probeTime / 0.25f), 0.25f);
        EXPECT_NEAR(n->anchoredPosition.x, c.probeValue, 1e-3);
        frame(10.0f);  // one long frame crosses every remaining loop
        EXPECT_NEAR(n->anchoredPosition.x, c.endValue, 1e-3);
        // Loops crossed within a single long frame are still reported one by one.
        EXPECT_EQ(steps, c.steps);
        EXPECT_TRUE(done);
    }
}

TEST_F(TweenBasics, EndlessLoopsRunUntilKilledAndCompleteAtTheEndOfTheLoop) {
    Node* n = Node::create("n");
    int steps = 0, completes = 0;
    auto t = Tweens::scaleTo(n, 1.02f, 0.5f)
                 ->withEase(Ease::InOutSine)
                 ->withLoops(-1, LoopType::Yoyo)
                 ->onStepComplete([&] { ++steps; })
                 ->onComplete([&] { ++completes; });
    frames(1000, 0.1f);  // 100 seconds: 200 half-second loops
    EXPECT_EQ(steps, 200);
    EXPECT_TRUE(t->isPlaying());
    frame(0.75f);  // halfway through loop 201, which runs backwards
    EXPECT_NEAR(n->localScale.x, 1.01f, 1e-4);
    t->kill(true);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->isActive());
    // Completing ends the loop it is in: the backward loop ends on the start scale.
    EXPECT_NEAR(n->localScale.x, 1.0f, 1e-5);
}

// Both kinds of kill run the kill callback. Only the completing one jumps to the target, and it
// runs the completion callback first.
TEST_F(TweenBasics, KillWithAndWithoutCompletion) {
    Node* a = Node::create("a");
    Node* b = Node::create("b");
    std::vector<std::string> log;
    auto ta = Tweens::moveXTo(a, 10, 1)->withEase(Ease::Linear)->onComplete([&] { log.push_back("a done"); })->onKill([&] { log.push_back("a kill"); });
    auto tb = Tweens::moveXTo(b, 10, 1)->withEase(Ease::Linear)->onComplete([&] { log.push_back("b done"); })->onKill([&] { log.push_back("b kill"); });
    frame(0.5f);
    ta->kill();
    tb->kill(true);
    EXPECT_NEAR(a->anchoredPosition.x, 5, 1e-4);
    EXPECT_EQ(b->anchoredPosition.x, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b done", "b kill"}));
    // A killed tween must not move its node or call back again in later frames.
    frame(1.0f);
    EXPECT_NEAR(a->anchoredPosition.x, 5, 1e-4);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenBasics, KillBeforeStartWithCompletionStillJumpsToTheEnd) {
    Node* n = Node::create("n");
    n->anchoredPosition = {3, 0};
    bool started = false;
    auto t = Tweens::moveBy(n, {7, 0}, 1.0f)->withDelay(5)->onStart([&] { started = true; });
    // Still inside the 5 s delay, so the tween has read no start value yet. Completing has to
    // start it first: it reads x = 3 and adds 7 to reach 10.
    t->kill(true);
    EXPECT_TRUE(started);
    EXPECT_EQ(n->anchoredPosition.x, 10);
}

TEST_F(TweenBasics, KillTweensOfTouchesOnlyThatNode) {
    Node* a = Node::create("a");
    Node* b = Node::create("b");
    Tweens::moveXTo(a, 10, 1);
    Tweens::scaleTo(a, 2.0f, 1);
    auto other = Tweens::moveXTo(b, 10, 1);
    EXPECT_TRUE(Tweens::isTweening(a));
    // Returns how many tweens were ended. With completion asked for, both properties jump to their
    // targets.
    EXPECT_EQ(Tweens::killTweensOf(a, true), 2);
    EXPECT_EQ(a->anchoredPosition.x, 10);
    EXPECT_EQ(a->localScale.x, 2);
    EXPECT_FALSE(Tweens::isTweening(a));
    EXPECT_TRUE(other->isActive());
    EXPECT_EQ(b->anchoredPosition.x, 0);
}

TEST_F(TweenBasics, DestroyedNodeEndsItsTweenWithoutCallbacks) {
    Node* n = Node::create("n");
    int calls = 0;
    auto t = Tweens::moveXTo(n, 10, 1)->onUpdate([&] { ++calls; })->onComplete([&] { ++calls; })->onKill([&] { ++calls; });
    frame(0.2f);
    // One frame, one update call. The count must stay at 1 from here on, through the destruction
    // and a late kill.
    EXPECT_EQ(calls, 1);
    Node::destroy(n);
    frame(0.2f);  // the handle expired at once; the node is freed at the end of this frame
    frame(5.0f);  // stepping after the node is gone must not touch it
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(t->isActive());
    t->kill(true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TweenManager::get().activeCount(), 0);
}

TEST_F(TweenBasics, NodeDestroyedByItsOwnCallbackStopsTheRest) {
    Node* n = Node::create("n");
    std::vector<std::string> log;
    Tweens::moveXTo(n, 10, 1)
        ->withLoops(3)
        ->onStepComplete([&] {
            log.push_back("step");
            Node::destroy(n);
        })
        ->onComplete([&] { log.push_back("complete"); })
        ->onKill([&] { log.push_back("kill"); });
    // Long enough for all three loops, yet the first step callback destroys the node. The
    // remaining loops and callbacks of that same frame must be dropped too.
    frame(5.0f);
    frame(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"step"}));
}

TEST_F(TweenBasics, InactiveNodesKeepTweening) {
    Node* n = Node::create("n");
    n->setActive(false);
    Tweens::moveXTo(n, 10, 1);
    frame(1.0f);
    EXPECT_EQ(n->anchoredPosition.x, 10);
}

TEST_F(TweenBasics, UnscaledTweensRunWhileTimeIsStopped) {
    Node* a = Node::create("a");
    Node* b = Node::create("b");
    // Stops the scaled clock, while real frame time still reaches tweens that use unscaled time.
    Time::timeScale = 0;
    auto scaled = Tweens::moveXTo(a, 10, 1)->withEase(Ease::Linear);
    auto unscaled = Tweens::moveXTo(b, 10, 1)->withEase(Ease::Linear)->withUnscaledTime();
    frame(0.5f);
    EXPECT_EQ(a->anchoredPosition.x, 0);
    EXPECT_NEAR(b->anchoredPosition.x, 5, 1e-4);
    Time::timeScale = 2;
    // At double speed 0.25 s counts as 0.5 s for the scaled tween, which goes from 0 to 5. The
    // other adds its real 0.25 s to the earlier 0.5 s and reaches 7.5.
    frame(0.25f);
    EXPECT_NEAR(a->anchoredPosition.x, 5, 1e-4);
    EXPECT_NEAR(b->anchoredPosition.x, 7.5f, 1e-4);
}

TEST_F(TweenBasics, PauseHoldsAndPlayResumes) {
    Node* n = Node::create("n");
    // A paused tween stays active, so it can be resumed, but does not count as playing.
    auto t = Tweens::moveXTo(n, 10, 1)->withEase(Ease::Linear)->paused();
    frame(0.5f);
    EXPECT_EQ(n->anchoredPosition.x, 0);
    EXPECT_TRUE(t->isActive());
    EXPECT_FALSE(t->isPlaying());
    t->play();
    frame(0.5f);
    EXPECT_NEAR(n->anchoredPosition.x, 5, 1e-4);
    t->pause();
    // Time that passes during a pause is lost to the tween, not caught up on later.
    frame(0.5f);
    EXPECT_NEAR(n->anchoredPosition.x, 5, 1e-4);
}

TEST_F(TweenBasics, CustomCurveAndZeroDuration) {
    Node* n = Node::create("n");
    // A custom curve maps progress to a fraction of the way. This one jumps at half time, so 0.4 s
    // still shows the start and 0.6 s already the target.
    Tweens::moveXTo(n, 10, 1)->withEase([](float t) { return t < 0.5f ? 0.0f : 1.0f; });
    frame(0.4f);
    EXPECT_EQ(n->anchoredPosition.x, 0);
    frame(0.2f);
    EXPECT_EQ(n->anchoredPosition.x, 10);
    bool done = false;
    Tweens::moveYTo(n, 3, 0)->withLoops(-1)->onComplete([&] { done = true; });
    frame(0.01f);
    EXPECT_EQ(n->anchoredPosition.y, 3);
    EXPECT_TRUE(done);  // an instant endless tween completes instead of spinning
}

TEST_F(TweenBasics, NullNodeIsReportedAndHarmless) {
    bool done = false;
    // With no node there is nothing to move, but the tween still runs its time and completes, so
    // code waiting for the callback is not left hanging.
    auto t = Tweens::moveTo(nullptr, {1, 1}, 0.1f)->onComplete([&] { done = true; });
    frame(0.2f);
    EXPECT_TRUE(done);
}

TEST_F(TweenBasics, TweensMadeInACallbackStartOnTheNextStep) {
    Node* n = Node::create("n");
    Tweens::moveXTo(n, 10, 0.5f)->onComplete([n] { Tweens::moveXTo(n, 0, 0.5f)->withEase(Ease::Linear); });
    // The callback creates the second tween during this step. Were it also stepped now by the same
    // 0.5 s, x would already be back at 0.
    frame(0.5f);
    EXPECT_EQ(n->anchoredPosition.x, 10);
    frame(0.25f);
    EXPECT_NEAR(n->anchoredPosition.x, 5, 1e-4);
}

TEST_F(TweenBasics, InstalledManagerStepsInTheFrameLoop) {
    TweenManager::install();
    TweenManager::install();  // twice is once
    Node* n = Node::create("n");
    Tweens::moveXTo(n, 10, 1)->withEase(Ease::Linear);
    // The tween must be stepped once per engine frame: a second installation that counted would
    // take x to 10 instead of 5.
    Engine::frame(0.5f);
    TweenManager::uninstall();
    EXPECT_NEAR(n->anchoredPosition.x, 5, 1e-4);
    // Once uninstalled, the engine's frames no longer move the tween, though it has not finished.
    Engine::frame(0.5f);
    EXPECT_NEAR(n->anchoredPosition.x, 5, 1e-4);
}

// The scenario runner's settle waits for tweens that end by themselves, never for endless ones.
TEST_F(TweenBasics, OnlyTweensThatEndCountAsFinite) {
    eng::Node* n = eng::Node::create("n");
    auto endless = eng::Tweens::rotateTo(n, 360, 1.0f)->withLoops(-1);
    EXPECT_FALSE(eng::TweenManager::get().hasFiniteTweens());
    auto pop = eng::Tweens::scaleTo(n, 1.1f, 0.2f);
    EXPECT_TRUE(eng::TweenManager::get().hasFiniteTweens());
    // A paused tween does not end by itself, so it does not count as finite until it plays again.
    pop->pause();
    EXPECT_FALSE(eng::TweenManager::get().hasFiniteTweens());
    pop->play();
    // 0.4 s in total, well past the 0.2 s tween, which leaves the endless one alone.
    frames(20, 0.02f);
    EXPECT_FALSE(eng::TweenManager::get().hasFiniteTweens());
    EXPECT_TRUE(endless->isActive());
}

TEST_F(TweenBasics, FiniteTweensCanBeCountedByTheTimeTheyHaveLeft) {
    eng::Node* n = eng::Node::create("n");
    eng::Tweens::moveTo(n, {100, 0}, 10.0f);
    EXPECT_TRUE(eng::TweenManager::get().hasFiniteTweens());
    // The argument limits the time left: 10 s is more than 3, so this tween does not count yet,
    // though the call without a limit counts it.
    EXPECT_FALSE(eng::TweenManager::get().hasFiniteTweens(3.0f));
    frames(400, 0.02f);  // 8 s in: 2 s left
    EXPECT_TRUE(eng::TweenManager::get().hasFiniteTweens(3.0f));
}
