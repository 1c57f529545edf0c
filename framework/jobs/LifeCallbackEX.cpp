/*
 * Drives a list of steps through one shared State. addAction fills the list, asynRun or syncRun
 * starts a run through setIsRun, and the same function ends it and calls the handlers. A
 * sequential run advances through runSeqAction, a parallel one counts completions until they equal
 * the number of steps. Completion functions carry the runId of their run, which setIsRun raises at
 * each start.
 */
#include "framework/jobs/LifeCallbackEX.h"

#include "engine/core/Log.h"

namespace fw {

LifeCallbackEX::LifeCallbackEX(std::string taskName) : _s(std::make_shared<State>()) { _s->taskName = std::move(taskName); }

void LifeCallbackEX::addAction(Step step) {
    if (_s->isRun) {
        eng::Log::warning("LifeCallbackEX " + _s->taskName + ": step added while running, ignored");
        return;
    }
    _s->actionList.push_back(std::move(step));
}

void LifeCallbackEX::addCallback(std::function<void()> handler) { _s->callback.push_back(std::move(handler)); }

void LifeCallbackEX::setIsRun(const std::shared_ptr<State>& s, bool run, bool debugTime) {
    // Setting the present state again does nothing, so the handlers below run once for each run
    // that ends.
    if (s->isRun == run) return;
    s->isRun = run;
    if (run) {
        ++s->runId;
        s->doneCount = 0;
        s->timing = debugTime;
        if (debugTime) s->sw = std::chrono::steady_clock::now();
        return;
    }
    // The test is on the flag stored at the start, not on debugTime, so a run started without a
    // time stamp leaves lastRun as it was.
    if (s->timing) s->lastRun = std::chrono::steady_clock::now() - s->sw;
    s->timing = false;
    // Handlers may add handlers or start a new run; call the ones present now.
    const auto handlers = s->callback;
    for (const auto& h : handlers)
        if (h) h();
}

void LifeCallbackEX::runSeqAction(const std::shared_ptr<State>& s, int runId, bool debugTime) {
    if (s->actionList.empty()) {
        setIsRun(s, false, debugTime);
        return;
    }
    // Taken off the list before it is called, because the step may complete at once and re-enter
    // this function, which must then find the next step in front.
    Step step = std::move(s->actionList.front());
    s->actionList.erase(s->actionList.begin());
    std::weak_ptr<State> weak = s;
    // Held by shared_ptr so that copies of the completion function share one flag.
    auto called = std::make_shared<bool>(false);
    // Each completion function moves the run on once, and only the run it was made for.
    Done done = [weak, runId, debugTime, called] {
        auto st = weak.lock();
        if (!st || *called || !st->isRun || st->runId != runId) return;
        *called = true;
        runSeqAction(st, runId, debugTime);
    };
    if (step) step(done);
}

void LifeCallbackEX::asynRun(bool isSeq) {
    if (_s->isRun) return;
    setIsRun(_s, true, isDebugTime);
    const int runId = _s->runId;
    if (isSeq) {
        runSeqAction(_s, runId, isDebugTime);
        return;
    }
    // Being a copy, it also stays valid if the last step ends the run inside the loop and a
    // handler starts a sequential run that empties the list.
    const auto steps = _s->actionList;  // kept: a parallel run does not use the list up
    if (steps.empty()) {
        setIsRun(_s, false, isDebugTime);
        return;
    }
    std::weak_ptr<State> weak = _s;
    const int total = static_cast<int>(steps.size());
    const bool debugTime = isDebugTime;
    Done done = [weak, runId, total, debugTime] {
        auto st = weak.lock();
        if (!st || !st->isRun || st->runId != runId) return;
        // With three steps the third completion makes doneCount 3, equal to total, and ends the
        // run.
        if (++st->doneCount == total) setIsRun(st, false, debugTime);
    };
    for (const auto& step : steps)
        if (step) step(done);
}

void LifeCallbackEX::syncRun() {
    if (_s->isRun) {
        eng::Log::warning("LifeCallbackEX " + _s->taskName + ": syncRun while a run is in progress, ignored");
        return;
    }
    setIsRun(_s, true, isDebugTime);
    const auto steps = _s->actionList;
    // Calling an empty std::function throws std::bad_function_call, so a step used here has to
    // test it first.
    const Done none;
    for (const auto& step : steps)
        if (step) step(none);
    setIsRun(_s, false, isDebugTime);
}

}  // namespace fw
