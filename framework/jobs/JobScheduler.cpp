/*
 * Wraps each scheduled function in a job and files it twice: in _running, which onUpdate steps,
 * and under the function's key, which cancelling uses. Stopping a job only marks it; the sweep at
 * the end of onUpdate takes it out of _running. A one-shot that fires, or a repeat that reaches
 * its count, goes through runThenCancel, which also stops the other jobs filed under that key in
 * the same map.
 */
#include "framework/jobs/JobScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace fw {

void JobScheduler::scheduleOnce(JobAction action, float delayedTime) { addOnce(std::move(action), delayedTime, false); }

void JobScheduler::scheduleOnceUnscaleTime(JobAction action, float delayedTime) {
    addOnce(std::move(action), delayedTime, true);
}

void JobScheduler::schedule(JobAction action, float intervalTime, int count, std::function<void()> overAction) {
    addRepeat(std::move(action), intervalTime, count, std::move(overAction), false);
}

void JobScheduler::scheduleUnscaleTime(JobAction action, float intervalTime, int count,
                                       std::function<void()> overAction) {
    addRepeat(std::move(action), intervalTime, count, std::move(overAction), true);
}

void JobScheduler::addOnce(JobAction action, float delayedTime, bool unscaled) {
    const ListenerKey key = action.key();
    // A key already present keeps its entry and place in the order; the new job joins the others.
    // With one method scheduled at 1 s and again at 3 s, the firing at 1 s stops both, so the
    // second call does not happen.
    auto [it, fresh] = _scheduleOnceDict.try_emplace(key, Entry{action, {}});
    if (fresh) _onceOrder.push_back(key);
    // Firing runs the function, then cancels every one-shot job of the same function.
    auto fire = [this, action, key] { runThenCancel(_scheduleOnceDict, key, [&action] { action(); }); };
    JobPtr job = unscaled ? Jobs::unscaleTimeStartJobDelayed(delayedTime, fire) : Jobs::StartJobDelayed(delayedTime, fire);
    _running.push_back(job);
    it->second.jobs.push_back(std::move(job));
}

void JobScheduler::addRepeat(JobAction action, float intervalTime, int count, std::function<void()> overAction,
                             bool unscaled) {
    const ListenerKey key = action.key();
    auto [it, fresh] = _scheduleDict.try_emplace(key, Entry{action, {}});
    if (fresh) _repeatOrder.push_back(key);
    // Reached only when count is above 0, since an endless repeat has no last call. Two repeats of
    // one function with counts 2 and 5 and the same interval both end when the first finishes.
    auto finish = [this, key, overAction = std::move(overAction)] {
        runThenCancel(_scheduleDict, key, [&overAction] {
            if (overAction) overAction();
        });
    };
    auto call = [action] { action(); };
    JobPtr job = unscaled ? Jobs::unscaleTimeRepeatJobPerTimespanFunc(count, intervalTime, call, finish)
                          : Jobs::RepeatJobPerTimespanFunc(count, intervalTime, call, finish);
    _running.push_back(job);
    it->second.jobs.push_back(std::move(job));
}

// `key` must not refer into the map or the order list, because both are edited here while it is
// still being read; callers pass a copy.
void JobScheduler::cancelKey(Dict& dict, const ListenerKey& key) {
    auto it = dict.find(key);
    if (it == dict.end()) return;
    for (auto& j : it->second.jobs) j->stop();
    dict.erase(it);
    auto& order = (&dict == &_scheduleOnceDict) ? _onceOrder : _repeatOrder;
    order.erase(std::remove(order.begin(), order.end(), key), order.end());
}

void JobScheduler::runThenCancel(Dict& dict, const ListenerKey& key, const std::function<void()>& fn) {
    // Copied handles mark which jobs existed before fn ran. If a function schedules itself again,
    // before is [A] and the entry becomes [A, B]; A is stopped and removed, and B keeps the key
    // alive.
    std::vector<JobPtr> before;
    if (auto it = dict.find(key); it != dict.end()) before = it->second.jobs;
    // If fn throws, the clean-up below is skipped: onUpdate ends that one job through dropEnded,
    // and its siblings under the key go on.
    fn();
    // Looked up again because fn may have added or erased keys, which can invalidate an earlier
    // iterator.
    auto it = dict.find(key);
    if (it == dict.end()) {
        for (auto& j : before) j->stop();  // already cancelled by fn, or the key was never there
        return;
    }
    auto& jobs = it->second.jobs;
    for (auto& j : before) {
        j->stop();
        jobs.erase(std::remove(jobs.begin(), jobs.end(), j), jobs.end());
    }
    if (jobs.empty()) cancelKey(dict, key);
}

// Touches the repeating map only; one-shot jobs of the same function keep running.
void JobScheduler::unSchedule(const JobAction& action) { cancelKey(_scheduleDict, action.key()); }

void JobScheduler::unScheduleAllByTarget(const void* target) {
    for (Dict* dict : {&_scheduleOnceDict, &_scheduleDict}) {
        // A copy, since cancelKey erases from the order list during the walk. A null target
        // matches closures that were made without an owner.
        const auto keys = (dict == &_scheduleOnceDict) ? _onceOrder : _repeatOrder;
        for (auto it = keys.rbegin(); it != keys.rend(); ++it)
            if (it->receiver == target) cancelKey(*dict, *it);
    }
}

JobPtr JobScheduler::customStartJob(JobPtr job) {
    if (job) _running.push_back(job);
    return job;
}

int JobScheduler::onceJobCount(const JobAction& action) const {
    auto it = _scheduleOnceDict.find(action.key());
    return it == _scheduleOnceDict.end() ? 0 : static_cast<int>(it->second.jobs.size());
}

// Matches by handle and stops at the first hit, as a scheduled job is filed under one key. A job
// from customStartJob is normally in neither map, and the search then changes nothing.
void JobScheduler::dropEnded(const JobPtr& job) {
    // A job that ended without its own finish (it threw) leaves its key's list.
    for (Dict* dict : {&_scheduleOnceDict, &_scheduleDict}) {
        for (auto it = dict->begin(); it != dict->end(); ++it) {
            auto& jobs = it->second.jobs;
            auto pos = std::find(jobs.begin(), jobs.end(), job);
            if (pos == jobs.end()) continue;
            jobs.erase(pos);
            // The key is copied because cancelKey erases the map node that holds it, then still
            // needs it for the order list.
            if (jobs.empty()) cancelKey(*dict, ListenerKey(it->first));
            return;
        }
    }
}

// The frame time is not used; timed jobs compare readings of jobClock instead. The loop goes by
// index because a stepped job may push to _running and move its storage.
void JobScheduler::onUpdate(float) {
    // Only the jobs that were running when the frame began; jobs started now wait a frame.
    const size_t n = _running.size();
    bool anyEnded = false;
    for (size_t i = 0; i < n; ++i) {
        JobPtr job = _running[i];  // a copy: the job may cancel itself while stepped
        // Also catches a job stopped by an earlier one in this same frame, so it is not stepped
        // again.
        if (job->stopped()) {
            anyEnded = true;
            continue;
        }
        // Stays false when step() throws, so a failed job takes the same way out as a finished
        // one.
        bool goesOn = false;
        try {
            goesOn = job->step();
        } catch (const std::exception& e) {
            eng::Log::error(std::string("Job failed: ") + e.what());
            job->stop();
            dropEnded(job);
        } catch (...) {
            eng::Log::error("Job failed with an unknown error");
            job->stop();
            dropEnded(job);
        }
        if (!goesOn) {
            job->stop();
            anyEnded = true;
        }
    }
    if (anyEnded)
        _running.erase(std::remove_if(_running.begin(), _running.end(), [](const JobPtr& j) { return j->stopped(); }),
                       _running.end());
}

void JobScheduler::OnTerminate() {
    // Stopped before the lists are dropped, so that a handle still held by a caller reports the
    // job as ended.
    for (auto& j : _running) j->stop();
    _running.clear();
    _scheduleOnceDict.clear();
    _scheduleDict.clear();
    _onceOrder.clear();
    _repeatOrder.clear();
}

}  // namespace fw
