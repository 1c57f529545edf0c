#pragma once
// Jobs: small state machines stepped once per frame by the job scheduler, and the wait
// conditions they are built from. A job started during a frame is first stepped on the next
// frame; its clock readings are taken when it is built.
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Time.h"

namespace fw {

inline double jobClock(bool unscaled) { return unscaled ? eng::Time::unscaledTime : eng::Time::time; }

// A running job. step() is called once per frame and returns false when the job has ended.
class Job {
public:
    virtual ~Job() = default;
    virtual bool step() = 0;
    // Asks the job to end; a job being stepped finishes its current step first.
    void stop() { _stopped = true; }
    bool stopped() const { return _stopped; }

private:
    bool _stopped = false;
};
using JobPtr = std::shared_ptr<Job>;

// A condition tested once per frame: keepWaiting() is true while the job must wait.
class WaitCondition {
public:
    virtual ~WaitCondition() = default;
    virtual bool keepWaiting() = 0;
};

// Stops waiting when `function` is true (asked first) or more than `timeSpan` has passed.
class WaitUntilInCertaiTime : public WaitCondition {
public:
    WaitUntilInCertaiTime(std::function<bool()> function, float timeSpan);
    bool keepWaiting() override;

    std::function<bool()> function;
    float timeSpan;
    double startTime;
};

// Calls `action` at most once per `interval` until `timeSpan` has been exceeded.
class RepeatJobInCertainTimespan : public WaitCondition {
public:
    RepeatJobInCertainTimespan(std::function<void()> action, float interval, float timeSpan);
    bool keepWaiting() override;

    std::function<void()> action;
    double startTime;
    double lastJobTime;
    float interval;
    float timeSpan;
};

// Calls `action` each time `timeSpan` has passed since the previous call; with `count` above 0
// it stops after `count` calls, calling `overAction` on the next test.
class RepeatJobPerTimespan : public WaitCondition {
public:
    RepeatJobPerTimespan(std::function<void()> action, std::function<void()> overAction, int count, float timeSpan);
    bool keepWaiting() override;

    std::function<void()> action;
    std::function<void()> overAction;
    int count;
    int repeatCount = 0;
    float timeSpan;
    double startedTime;

protected:
    virtual double now() const { return jobClock(false); }
    RepeatJobPerTimespan(std::function<void()> action, std::function<void()> overAction, int count, float timeSpan,
                         double start);
};

// RepeatJobPerTimespan on the unscaled clock.
class UnscaleTimeRepeatJobPerTimespan : public RepeatJobPerTimespan {
public:
    UnscaleTimeRepeatJobPerTimespan(std::function<void()> action, std::function<void()> overAction, int count,
                                    float timeSpan);

protected:
    double now() const override { return jobClock(true); }
};

// A job that waits on a condition and then calls `then` (when set) and ends.
class WaitJob : public Job {
public:
    WaitJob(std::unique_ptr<WaitCondition> condition, std::function<void()> then)
        : _condition(std::move(condition)), _then(std::move(then)) {}
    bool step() override;

private:
    std::unique_ptr<WaitCondition> _condition;
    std::function<void()> _then;
};

// A job made of a step function: keeps running while it returns true.
class FunctionJob : public Job {
public:
    explicit FunctionJob(std::function<bool()> fn) : _fn(std::move(fn)) {}
    bool step() override { return _fn ? _fn() : false; }

private:
    std::function<bool()> _fn;
};

// The job primitives. None registers itself anywhere; start them with
// JobScheduler::customStartJob (or step them yourself).
namespace Jobs {

JobPtr StartJobDelayed(float delayedTime, std::function<void()> action);
JobPtr unscaleTimeStartJobDelayed(float delayedTime, std::function<void()> action);
template <class T>
JobPtr StartJobDelayed(float delayedTime, std::function<void(T)> action, T t) {
    return StartJobDelayed(delayedTime, [action = std::move(action), t = std::move(t)] {
        if (action) action(t);
    });
}
JobPtr StartJobUntil(std::function<bool()> funtion, std::function<void()> action);
template <class T>
JobPtr StartJobUntil(std::function<bool()> funtion, std::function<void(T)> action, T t) {
    return StartJobUntil(std::move(funtion), [action = std::move(action), t = std::move(t)] {
        if (action) action(t);
    });
}
// Calls `action` on each of the `count` frames after the start.
JobPtr RepeatJobPerFrame(int count, std::function<void()> action);
template <class T>
JobPtr RepeatJobPerFrame(int count, std::function<void(T)> action, T t) {
    return RepeatJobPerFrame(count, [action = std::move(action), t = std::move(t)] {
        if (action) action(t);
    });
}
JobPtr RepeatJobPerTimespanFunc(int count, float interval, std::function<void()> action,
                                std::function<void()> overAction);
JobPtr unscaleTimeRepeatJobPerTimespanFunc(int count, float interval, std::function<void()> action,
                                           std::function<void()> overAction);
JobPtr RepeatJobInCertainTimeSpan(float timeSpan, float interval, std::function<void()> action);
// Calls `action` when `function` is true or `timeSpan` has passed, whichever comes first.
JobPtr WaitUntilInCertainTimespan(float timeSpan, std::function<bool()> function, std::function<void()> action);

}  // namespace Jobs
}  // namespace fw
