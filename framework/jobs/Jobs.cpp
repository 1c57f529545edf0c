/*
 * Builds the jobs that the scheduler steps. Most are a WaitJob around a wait condition: each step
 * polls keepWaiting(), where true means "ask again next step" and false lets the job run its
 * follow-up and end. Conditions measure time as differences of jobClock, whose flag picks the
 * unscaled clock, so start and current time must come from the same clock. Repeating conditions do
 * their calls inside keepWaiting() itself.
 */
#include "framework/jobs/Jobs.h"

namespace fw {

WaitUntilInCertaiTime::WaitUntilInCertaiTime(std::function<bool()> fn, float span)
    : function(std::move(fn)), timeSpan(span), startTime(jobClock(false)) {}

// Ends on success or on timeout, and the job's action runs either way without being told which.
// The function is asked first, so a success on the last poll counts. Without a function it simply
// waits out the span.
bool WaitUntilInCertaiTime::keepWaiting() {
    if (function && function()) return false;
    return !(jobClock(false) - startTime > timeSpan);
}

RepeatJobInCertainTimespan::RepeatJobInCertainTimespan(std::function<void()> a, float iv, float span)
    : action(std::move(a)), startTime(jobClock(false)), lastJobTime(startTime), interval(iv), timeSpan(span) {}

bool RepeatJobInCertainTimespan::keepWaiting() {
    const double now = jobClock(false);
    // Checked before the interval, so a call that falls due after the span is dropped. With
    // interval 1, span 3 and a poll every 0.5, calls come at 1, 2 and 3, and the poll at 3.5 ends
    // it.
    if (now - startTime > timeSpan) return false;
    if (now - lastJobTime >= interval) {
        lastJobTime = now;
        if (action) action();
    }
    return true;
}

RepeatJobPerTimespan::RepeatJobPerTimespan(std::function<void()> a, std::function<void()> over, int c, float span)
    : RepeatJobPerTimespan(std::move(a), std::move(over), c, span, jobClock(false)) {}

// The start time is a parameter so that the unscaled variant can begin on its own clock.
RepeatJobPerTimespan::RepeatJobPerTimespan(std::function<void()> a, std::function<void()> over, int c, float span,
                                           double start)
    : action(std::move(a)), overAction(std::move(over)), count(c), timeSpan(span), startedTime(start) {}

bool RepeatJobPerTimespan::keepWaiting() {
    // Tested before the time, so the end comes one poll after the last call. With count 2 and span
    // 1, calls come at about 1 and 2, and the next poll runs overAction. A count of 0 or less
    // skips this block and repeats without end.
    if (count > 0 && repeatCount >= count) {
        if (overAction) overAction();
        return false;
    }
    const double t = now();
    if (t - startedTime >= timeSpan) {
        // Restarts from the current time, not from the time the call was due: a poll 3.5 s late
        // with span 1 makes one call, with no catching up.
        startedTime = t;
        if (count > 0) ++repeatCount;
        if (action) action();
    }
    return true;
}

UnscaleTimeRepeatJobPerTimespan::UnscaleTimeRepeatJobPerTimespan(std::function<void()> a, std::function<void()> over,
                                                                 int c, float span)
    : RepeatJobPerTimespan(std::move(a), std::move(over), c, span, jobClock(true)) {}

bool WaitJob::step() {
    // A job without a condition goes straight to `then` on its first step.
    if (_condition && _condition->keepWaiting()) return true;
    // A stop asked for during the condition's own call (a job cancelling itself) skips `then`.
    if (!stopped() && _then) _then();
    return false;
}

namespace Jobs {
namespace {
// Waits until `delay` has passed on the chosen clock, then calls `action`.
class DelayCondition : public WaitCondition {
public:
    // The delay counts from construction, not from the first step. With a delay of 0 or less the
    // first poll already ends the wait.
    DelayCondition(float delay, bool unscaled) : _delay(delay), _unscaled(unscaled), _start(jobClock(unscaled)) {}
    bool keepWaiting() override { return jobClock(_unscaled) - _start < _delay; }

private:
    double _delay;
    bool _unscaled;
    double _start;
};

class UntilCondition : public WaitCondition {
public:
    explicit UntilCondition(std::function<bool()> fn) : _fn(std::move(fn)) {}
    // With no function set this keeps waiting until the job is stopped from outside.
    bool keepWaiting() override { return !(_fn && _fn()); }

private:
    std::function<bool()> _fn;
};
}  // namespace

JobPtr StartJobDelayed(float delayedTime, std::function<void()> action) {
    return std::make_shared<WaitJob>(std::make_unique<DelayCondition>(delayedTime, false), std::move(action));
}

JobPtr unscaleTimeStartJobDelayed(float delayedTime, std::function<void()> action) {
    return std::make_shared<WaitJob>(std::make_unique<DelayCondition>(delayedTime, true), std::move(action));
}

JobPtr StartJobUntil(std::function<bool()> funtion, std::function<void()> action) {
    return std::make_shared<WaitJob>(std::make_unique<UntilCondition>(std::move(funtion)), std::move(action));
}

JobPtr RepeatJobPerFrame(int count, std::function<void()> action) {
    // The counter sits on the heap because the lambda is not mutable and copies of it must share
    // one count. A count of 3 calls on three steps and ends on the third; 0 or less ends without a
    // call.
    auto done = std::make_shared<int>(0);
    return std::make_shared<FunctionJob>([count, done, action = std::move(action)] {
        if (*done >= count) return false;
        ++*done;
        if (action) action();
        return *done < count;
    });
}

JobPtr RepeatJobPerTimespanFunc(int count, float interval, std::function<void()> action,
                                std::function<void()> overAction) {
    // The condition runs overAction itself, so the job gets no follow-up. An action that stops its
    // own job is therefore not followed by overAction, as the scheduler does not step it again.
    return std::make_shared<WaitJob>(
        std::make_unique<RepeatJobPerTimespan>(std::move(action), std::move(overAction), count, interval), nullptr);
}

JobPtr unscaleTimeRepeatJobPerTimespanFunc(int count, float interval, std::function<void()> action,
                                           std::function<void()> overAction) {
    return std::make_shared<WaitJob>(
        std::make_unique<UnscaleTimeRepeatJobPerTimespan>(std::move(action), std::move(overAction), count, interval),
        nullptr);
}

JobPtr RepeatJobInCertainTimeSpan(float timeSpan, float interval, std::function<void()> action) {
    // The constructor takes interval before span, the reverse of this function; both are floats,
    // so a swap would compile unnoticed.
    return std::make_shared<WaitJob>(std::make_unique<RepeatJobInCertainTimespan>(std::move(action), interval, timeSpan),
                                     nullptr);
}

JobPtr WaitUntilInCertainTimespan(float timeSpan, std::function<bool()> function, std::function<void()> action) {
    return std::make_shared<WaitJob>(std::make_unique<WaitUntilInCertaiTime>(std::move(function), timeSpan),
                                     std::move(action));
}

}  // namespace Jobs
}  // namespace fw
