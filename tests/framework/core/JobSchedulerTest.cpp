/*
 * Steps JobScheduler through frames of fixed length and checks on which frame jobs fire, how they
 * are cancelled and how they end. A job is known by its Listener, so a test can look up or cancel
 * one with a newly bound listener of the same receiver and method. The fixture creates the
 * scheduler after the base set-up; a test then adds jobs, advances time with frames() and compares
 * the recorded times or counts.
 */
#include <stdexcept>
#include <vector>

#include "CoreFixture.h"
#include "framework/jobs/JobScheduler.h"

using fw::JobScheduler;
using fw::Listener;
namespace Jobs = fw::Jobs;

namespace {

// Frames of a quarter second: exact in binary, so "at least the interval" is exact too.
constexpr float kDt = 0.25f;

struct Ticker {
    std::vector<double> calls;
    int overs = 0;
    void Tick() { calls.push_back(eng::Time::time); }
    // Records a value that no frame time can equal, so a call of this method stands out from a
    // Tick.
    void Other() { calls.push_back(-1); }
};

class JobSchedulerTest : public fwtest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        js = JobScheduler::Create();
    }
    JobScheduler* js = nullptr;
};

TEST_F(JobSchedulerTest, RepeatingJobCountsAndOverActionTiming) {
    Ticker t;
    double overAt = -1;
    // Half a second is two frames, so the calls fall on frames 2, 4 and 6 and the over action on
    // frame 7. Eight frames leave one spare to show a fourth call.
    js->schedule(Listener::bind(&t, &Ticker::Tick), 0.5f, 3, [&] { overAt = eng::Time::time; });
    frames(8, kDt);
    EXPECT_EQ(t.calls, (std::vector<double>{0.5, 1.0, 1.5}));
    EXPECT_EQ(overAt, 1.75);  // the frame after the third call
    EXPECT_FALSE(js->hasRepeatKey(Listener::bind(&t, &Ticker::Tick)));
    EXPECT_EQ(js->runningJobCount(), 0);
}

TEST_F(JobSchedulerTest, PeriodRoundsUpToWholeFramesAndForeverUntilCancelled) {
    Ticker t;
    // The wait starts again at each call and does not keep a running total: the second call comes
    // at 0.75 + 0.75 = 1.5, where multiples of 0.6 would already allow 1.25.
    js->schedule(Listener::bind(&t, &Ticker::Tick), 0.6f, -1);
    frames(12, kDt);  // 0.6 s needs three quarter-second frames
    EXPECT_EQ(t.calls, (std::vector<double>{0.75, 1.5, 2.25, 3.0}));
    js->unSchedule(Listener::bind(&t, &Ticker::Tick));  // a freshly bound listener cancels it
    frames(12, kDt);
    EXPECT_EQ(t.calls.size(), 4u);
}

TEST_F(JobSchedulerTest, IntervalZeroRunsEveryFrameFromTheNextOne) {
    Ticker t;
    // An interval of zero does not call the listener inside schedule() itself, and a count of zero
    // sets no limit here: all four frames get a call.
    js->schedule(Listener::bind(&t, &Ticker::Tick), 0, 0);
    EXPECT_TRUE(t.calls.empty());
    frames(4, kDt);
    EXPECT_EQ(t.calls, (std::vector<double>{0.25, 0.5, 0.75, 1.0}));
}

TEST_F(JobSchedulerTest, ScheduleOnceTwiceFiresTheFirstAndCancelsTheSecond) {
    Ticker t;
    js->scheduleOnce(Listener::bind(&t, &Ticker::Tick), 1);
    // Both jobs have the same key and wait side by side until the first fires at 1.0 and takes the
    // other with it. Twenty frames reach 5.0, well past the 3.0 at which the second would have
    // fired.
    js->scheduleOnce(Listener::bind(&t, &Ticker::Tick), 3);
    EXPECT_EQ(js->onceJobCount(Listener::bind(&t, &Ticker::Tick)), 2);
    frames(20, kDt);
    EXPECT_EQ(t.calls, (std::vector<double>{1.0}));
    EXPECT_FALSE(js->hasOnceKey(Listener::bind(&t, &Ticker::Tick)));
}

TEST_F(JobSchedulerTest, CancelByTargetReachesMethodsAndOwnedClosuresOnly) {
    Ticker a, b;
    int closureOfA = 0, closureOfNobody = 0;
    js->schedule(Listener::bind(&a, &Ticker::Tick), 0.25f);
    js->scheduleOnce(Listener::bind(&a, &Ticker::Other), 0.5f);
    // The first argument makes a the owner of the closure, which is how cancelling by target finds
    // it. The next closure has no owner and has to live on.
    js->schedule(Listener::fromLambda(&a, [&] { ++closureOfA; }), 0.25f);
    js->schedule(Listener::fromLambda(nullptr, [&] { ++closureOfNobody; }), 0.25f);
    js->schedule(Listener::bind(&b, &Ticker::Tick), 0.25f);
    frame(kDt);
    // One frame has passed, so Tick and the owned closure ran once each, while Other was due only
    // at 0.5 and is cancelled unfired. The two jobs left over reach 1 + 4 = 5 calls.
    js->unScheduleAllByTarget(&a);
    frames(4, kDt);
    EXPECT_EQ(a.calls.size(), 1u);
    EXPECT_EQ(closureOfA, 1);
    EXPECT_EQ(closureOfNobody, 5);
    EXPECT_EQ(b.calls.size(), 5u);
    js->unScheduleAllByTarget(&a);  // nothing left: no effect
    js->unSchedule(Listener::bind(&a, &Ticker::Other));
}

TEST_F(JobSchedulerTest, ThrowingJobEndsAloneAndIsLogged) {
    Ticker t;
    struct Bad {
        void Boom() { throw std::runtime_error("broken step"); }
    } bad;
    // The exception must stay inside this job: the ticker still gets its call on each of the three
    // frames, and the failed key is gone afterwards.
    js->schedule(Listener::bind(&bad, &Bad::Boom), 0.25f);
    js->schedule(Listener::bind(&t, &Ticker::Tick), 0.25f);
    frames(3, kDt);
    EXPECT_TRUE(eng::Log::contains("broken step"));
    EXPECT_FALSE(js->hasRepeatKey(Listener::bind(&bad, &Bad::Boom)));
    EXPECT_EQ(t.calls.size(), 3u);
}

TEST_F(JobSchedulerTest, JobMayRescheduleOrCancelItsOwnKey) {
    struct Self {
        JobScheduler* js;
        int onceRuns = 0, repeatRuns = 0;
        void Again() {
            // Adds a job under the same key while the current one is still in its call, so the end
            // of the old job must not remove the new one.
            if (++onceRuns < 3) js->scheduleOnce(Listener::bind(this, &Self::Again), 0.25f);
        }
        void Twice() {
            // Cancels the job from inside its own call. Without effect it would go on to ten runs
            // in the ten frames below.
            if (++repeatRuns == 2) js->unSchedule(Listener::bind(this, &Self::Twice));
        }
    } s{js};
    js->scheduleOnce(Listener::bind(&s, &Self::Again), 0.25f);
    js->schedule(Listener::bind(&s, &Self::Twice), 0.25f);
    frames(10, kDt);
    EXPECT_EQ(s.onceRuns, 3);
    EXPECT_EQ(s.repeatRuns, 2);
    EXPECT_EQ(js->runningJobCount(), 0);
}

TEST_F(JobSchedulerTest, UnscaledClockIgnoresTimeScale) {
    Ticker scaled, unscaled;
    int onceUnscaled = 0;
    // Scaled time stands still from here on, so the scaled job's interval never passes, while the
    // unscaled jobs finish within the four frames.
    eng::Time::timeScale = 0;
    js->schedule(Listener::bind(&scaled, &Ticker::Tick), 0.25f);
    js->scheduleUnscaleTime(Listener::bind(&unscaled, &Ticker::Tick), 0.25f, 2);
    js->scheduleOnceUnscaleTime(Listener::fromLambda(nullptr, [&] { ++onceUnscaled; }), 0.5f);
    frames(4, kDt);
    EXPECT_TRUE(scaled.calls.empty());
    EXPECT_EQ(unscaled.calls.size(), 2u);
    EXPECT_EQ(onceUnscaled, 1);
}

TEST_F(JobSchedulerTest, JobsSurviveASceneLoad) {
    Ticker t;
    js->schedule(Listener::bind(&t, &Ticker::Tick), 0.25f);
    eng::World::get().registerScene("Main", [] { eng::Node::create("MainRoot"); });
    eng::World::get().loadScene("Main");
    frames(3, kDt);
    // The load must neither replace the scheduler nor cost the job a frame, hence three ticks in
    // three frames.
    EXPECT_EQ(JobScheduler::Instance(), js);
    EXPECT_EQ(t.calls.size(), 3u);
}

TEST_F(JobSchedulerTest, Primitives) {
    std::vector<std::string> log;
    // Cuts the time to four characters, so 0.250000 is logged as 0.25.
    auto at = [&](const std::string& what) { log.push_back(what + "@" + std::to_string(eng::Time::time).substr(0, 4)); };
    bool ready = false;
    js->customStartJob(Jobs::RepeatJobPerFrame(2, [&] { at("perFrame"); }));
    js->customStartJob(Jobs::RepeatJobPerFrame(0, [&] { at("never"); }));
    js->customStartJob(Jobs::StartJobDelayed<int>(0.5f, [&](int v) { at("delayed" + std::to_string(v)); }, 7));
    js->customStartJob(Jobs::StartJobUntil([&] { return ready; }, [&] { at("until"); }));
    // The condition is never true, so only the time limit ends the wait. The limit must be
    // exceeded, not just reached: 0.5 is not enough and the action runs at 0.75.
    js->customStartJob(Jobs::WaitUntilInCertainTimespan(0.5f, [] { return false; }, [&] { at("timeout"); }));
    js->customStartJob(Jobs::RepeatJobInCertainTimeSpan(1.0f, 0.5f, [&] { at("inSpan"); }));
    js->customStartJob(Jobs::RepeatJobPerTimespanFunc(1, 0.25f, [&] { at("rep"); }, [&] { at("over"); }));
    frames(2, kDt);
    ready = true;
    frames(4, kDt);
    // Within a frame the entries follow the order in which the jobs were started, so moving a
    // customStartJob line above also changes this list.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "perFrame@0.25", "rep@0.25",                      // frame 1
                       "perFrame@0.50", "delayed7@0.50", "inSpan@0.50",  // frame 2
                       "over@0.50",                                      //
                       "until@0.75", "timeout@0.75",                     // frame 3: ready; 0.75 > 0.5
                       "inSpan@1.00",                                    // frame 4; then the span is over
                   }));
    EXPECT_EQ(js->runningJobCount(), 0);
}

TEST_F(JobSchedulerTest, StoppedCustomJobDoesNotRun) {
    int runs = 0;
    auto job = js->customStartJob(Jobs::StartJobDelayed(0.25f, [&] { ++runs; }));
    // The stop comes before the first frame, and two frames would be enough for the 0.25 delay to
    // pass.
    job->stop();
    frames(2, kDt);
    EXPECT_EQ(runs, 0);
}

}  // namespace
