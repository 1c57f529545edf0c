/*
 * Checks timelines built from tweens, pauses and callbacks. Parts are appended, joined or inserted
 * at a set time, and the sequence is then stepped by hand through the fixture's frame calls, in
 * small steps or in one large one. The expected positions, callback orders and totals follow from
 * the parts' lengths and curves. Looping, killing, destroyed nodes and refused parts are covered
 * as well.
 */
#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

using namespace eng;

using TweenSequence = TweenFixture;

namespace {
// Records what happened and when, in sequence time.
struct Journal {
    // Filled in step with times: entry i of one belongs to entry i of the other.
    std::vector<std::string> events;
    std::vector<double> times;
    // Must be set before the first callback runs, because each note reads the elapsed time from
    // it.
    std::shared_ptr<Sequence> seq;
    // Makes a callback that logs the given text. It captures the journal by address, so the
    // journal must stay in place for as long as the sequence can call back.
    std::function<void()> note(std::string what) {
        return [this, what] {
            events.push_back(what);
            times.push_back(seq->elapsed());
        };
    }
};
}  // namespace

// The layout is A from 0 to 1, B joined at A's start and ending at 0.5, a pause up to 1.5, the
// callback there, then C until 2. The inserted callback sits at 0.25 and leaves the total of 2 s
// alone.
TEST_F(TweenSequence, AppendJoinIntervalAndCallbacksKeepTheirTimes) {
    Node* n = Node::create("n");
    Journal j;
    j.seq = Tweens::sequence();
    j.seq->append(Tweens::moveXTo(n, 10, 1.0f)->withEase(Ease::Linear)->onComplete(j.note("A")))
        ->join(Tweens::scaleTo(n, 2.0f, 0.5f)->onComplete(j.note("B")))
        ->appendInterval(0.5f)
        ->appendCallback(j.note("cb"))
        ->append(Tweens::moveYTo(n, 5, 0.5f)->onStart(j.note("C start"))->onComplete(j.note("C")))
        ->insertCallback(0.25f, j.note("early"))
        ->onComplete(j.note("all"));
    EXPECT_FLOAT_EQ(j.seq->duration(), 2.0f);
    // Twenty steps of 0.1 make 2 s on paper; one more covers a sum that rounding leaves just
    // short.
    frames(21, 0.1f);
    EXPECT_EQ(j.events, (std::vector<std::string>{"early", "B", "A", "cb", "C start", "C", "all"}));
    // At 1.5 s the callback and C's start share a time and run in the order they were added. The
    // callback set for 0.25 is first reached by the frame that ends at 0.3.
    const double expected[] = {0.3, 0.5, 1.0, 1.5, 1.5, 2.0, 2.0};
    // Stops the test on a wrong count, as the loop below indexes both lists.
    ASSERT_EQ(j.times.size(), 7u);
    // The tolerance is just over half a frame: 0.25 would pass for 0.3, but a whole frame too late
    // would not.
    for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(j.times[i], expected[i], 0.051) << j.events[i];
    EXPECT_EQ(n->anchoredPosition, (Vec2{10, 5}));
    EXPECT_EQ(n->localScale.x, 2);
}

// One 5 s frame covers a 2 s timeline. Callbacks must still run by their time and not by the order
// they were added: 0.5 comes before A's end at 1. B must find x at 10, so A has to be brought to
// its end before B starts.
TEST_F(TweenSequence, OneLongFrameKeepsTheTimelineOrder) {
    Node* n = Node::create("n");
    std::vector<std::string> log;
    auto s = Tweens::sequence();
    s->append(Tweens::moveXTo(n, 10, 1.0f)->onComplete([&] { log.push_back("A"); }))
        ->append(Tweens::moveXTo(n, 20, 1.0f)->onStart([&] { log.push_back("B start at " + std::to_string(int(n->anchoredPosition.x))); }))
        ->insertCallback(0.5f, [&] { log.push_back("half"); });
    frame(5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"half", "A", "B start at 10"}));
    EXPECT_EQ(n->anchoredPosition.x, 20);
    EXPECT_FALSE(s->isActive());
}

TEST_F(TweenSequence, PartsReadTheirStartWhenReached) {
    // A pop-in: from 0 up past 1, then settle on 1.
    Node* panel = Node::create("panel");
    panel->localScale = {0, 0, 0};
    auto s = Tweens::sequence();
    s->append(Tweens::scaleTo(panel, 1.1f, 0.2f)->withEase(Ease::Linear))->append(Tweens::scaleTo(panel, 1.0f, 0.1f)->withEase(Ease::Linear));
    frame(0.1f);
    EXPECT_NEAR(panel->localScale.x, 0.55f, 1e-4);
    // Now 0.25 s in, halfway through the second part: from 1.1 towards 1.0 gives 1.05. Had that
    // part read its start when it was built, at scale 0, the result would be 0.5.
    frame(0.15f);
    EXPECT_NEAR(panel->localScale.x, 1.05f, 1e-4);
    frame(0.1f);
    EXPECT_EQ(panel->localScale.x, 1.0f);
}

TEST_F(TweenSequence, RestartLoopsReplayPartsAndCallbacks) {
    // The wiggle: +10, -10, +10, 0, a pause, for ever; it starts paused.
    Node* b = Node::create("button");
    int ticks = 0;
    auto s = Tweens::sequence();
    s->append(Tweens::rotateTo(b, 10, 0.5f)->withEase(Ease::InOutQuad))
        ->append(Tweens::rotateTo(b, -10, 0.5f)->withEase(Ease::InOutQuad))
        ->append(Tweens::rotateTo(b, 10, 0.5f)->withEase(Ease::InOutQuad))
        ->append(Tweens::rotateTo(b, 0, 0.5f)->withEase(Ease::InOutQuad))
        ->appendInterval(1.0f)
        ->appendCallback([&] { ++ticks; })
        ->withLoops(-1)
        ->paused();
    // Paused from the outset, so this second must not count towards the time.
    frame(1.0f);
    EXPECT_EQ(b->rotationZ, 0);
    s->play();
    frame(0.5f);
    EXPECT_NEAR(b->rotationZ, 10, 1e-4);
    frames(60, 0.1f);  // 6.5 s in: two whole rounds, back at the first peak
    // A round is four turns of 0.5 s plus 1 s of pause, 3 s in all, so the callback at its end has
    // run at 3 s and 6 s.
    EXPECT_EQ(ticks, 2);
    EXPECT_NEAR(b->rotationZ, 10, 1e-3);
    frame(0.5f);
    EXPECT_NEAR(b->rotationZ, -10, 1e-3);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(TweenSequence, EndlessTextCycleWithIntervals) {
    // Update a label, wait 0.5 s, repeat: the loading dots.
    int dots = 0;
    std::vector<int> shown;
    auto s = Tweens::sequence();
    s->appendCallback([&] {
         dots = (dots + 1) % 4;
         shown.push_back(dots);
     })
        ->appendInterval(0.5f)
        ->withLoops(-1);
    // The callback sits at the start of the round, so the end of each pause calls it at once. That
    // is why the frame reaching 2.5 s already shows the sixth value.
    frames(25, 0.1f);  // 2.5 s: calls at 0, 0.5, 1, 1.5, 2 and 2.5
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 0, 1, 2}));
}

TEST_F(TweenSequence, YoyoPlaysBackwardsAndEndsAtTheStart) {
    Node* n = Node::create("n");
    auto s = Tweens::sequence();
    s->append(Tweens::moveXTo(n, 10, 1.0f)->withEase(Ease::Linear))->append(Tweens::moveYTo(n, 10, 1.0f)->withEase(Ease::Linear))->withLoops(2, LoopType::Yoyo);
    // The backward round replays the parts in reverse order: y returns to 0 first, and x starts
    // back only after that.
    frame(2.5f);  // backward half a second: y half way down, x untouched
    EXPECT_NEAR(n->anchoredPosition.y, 5, 1e-3);
    EXPECT_NEAR(n->anchoredPosition.x, 10, 1e-3);
    frame(1.0f);
    EXPECT_NEAR(n->anchoredPosition.x, 5, 1e-3);
    EXPECT_NEAR(n->anchoredPosition.y, 0, 1e-3);
    frame(1.0f);
    EXPECT_EQ(n->anchoredPosition, (Vec2{0, 0}));
    EXPECT_FALSE(s->isActive());
}

TEST_F(TweenSequence, KillWithCompletionRunsTheRestOfTheTimeline) {
    Node* n = Node::create("n");
    std::vector<std::string> log;
    auto s = Tweens::sequence();
    s->append(Tweens::moveXTo(n, 10, 1.0f))->appendCallback([&] { log.push_back("cb"); })->append(Tweens::moveYTo(n, 4, 1.0f))->onComplete([&] { log.push_back("done"); });
    frame(0.3f);
    // Completing runs what is left in order, including parts not yet begun: x finishes, the
    // callback runs, y goes to 4, then the completion callback.
    s->kill(true);
    EXPECT_EQ(log, (std::vector<std::string>{"cb", "done"}));
    EXPECT_EQ(n->anchoredPosition, (Vec2{10, 4}));
    auto quiet = Tweens::sequence();
    quiet->append(Tweens::moveXTo(n, 0, 1.0f))->appendCallback([&] { log.push_back("never"); });
    frame(0.3f);
    // A plain kill stops where it is. The callback due at 1 s is dropped, and x stays part of the
    // way from 10 to 0.
    quiet->kill();
    frame(2.0f);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_GT(n->anchoredPosition.x, 0);
}

TEST_F(TweenSequence, DestroyingAPartsNodeEndsTheSequenceSilently) {
    Node* keep = Node::create("keep");
    Node* gone = Node::create("gone");
    int calls = 0;
    auto s = Tweens::sequence();
    // Every callback here must stay silent, the kill callback included. The node that still exists
    // also stops short of its target, because the whole sequence ends with the destroyed one.
    s->append(Tweens::moveXTo(keep, 10, 1.0f))
        ->join(Tweens::moveXTo(gone, 10, 1.0f)->onComplete([&] { ++calls; }))
        ->appendCallback([&] { ++calls; })
        ->onComplete([&] { ++calls; })
        ->onKill([&] { ++calls; });
    frame(0.5f);
    Node::destroy(gone);
    frame(0.1f);
    frame(2.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(s->isActive());
    EXPECT_LT(keep->anchoredPosition.x, 10);
}

TEST_F(TweenSequence, PartsWithDelaysAndLoops) {
    Node* n = Node::create("n");
    auto s = Tweens::sequence();
    s->append(Tweens::moveXTo(n, 10, 0.5f)->withEase(Ease::Linear)->withDelay(0.5f)->withLoops(2, LoopType::Yoyo))
        ->append(Tweens::moveYTo(n, 1, 0.5f));
    // The part counts its delay once and both loops: 0.5 + 2 * 0.5 = 1.5, plus 0.5 for the second
    // part.
    EXPECT_FLOAT_EQ(s->duration(), 2.0f);
    // 0.25 s past the delay, half of the way out to 10.
    frame(0.75f);
    EXPECT_NEAR(n->anchoredPosition.x, 5, 1e-3);
    frame(0.5f);
    EXPECT_NEAR(n->anchoredPosition.x, 5, 1e-3);  // on its way back
    EXPECT_EQ(n->anchoredPosition.y, 0);
    frame(1.0f);
    // The yoyo part's second loop brings x back to 0, and y then goes to 1.
    EXPECT_EQ(n->anchoredPosition, (Vec2{0, 1}));
}

// A refused append leaves the timeline as it was, so the part counts alone show what was taken:
// one in a, none in b.
TEST_F(TweenSequence, RefusesPartsThatCannotBelong) {
    Node* n = Node::create("n");
    auto a = Tweens::sequence();
    auto b = Tweens::sequence();
    auto part = Tweens::moveXTo(n, 1, 1.0f);
    a->append(part);
    b->append(part);  // already in a
    a->append(a);     // itself
    a->append(nullptr);
    EXPECT_EQ(a->partCount(), 1);
    EXPECT_EQ(b->partCount(), 0);
    // An endless part would never let the timeline end: it plays once.
    b->append(Tweens::moveYTo(n, 1, 1.0f)->withLoops(-1));
    EXPECT_FLOAT_EQ(b->duration(), 1.0f);
}
