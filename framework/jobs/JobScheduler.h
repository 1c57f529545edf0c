#pragma once
// The game's one timer service: delayed and repeating jobs stepped once per frame, kept in two
// maps keyed by the job function so that naming the same function again cancels them.
// Jobs run in the order they were started; a job started during a frame is first stepped on
// the next frame. A job that throws ends (and is logged); the others go on.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/core/AllSceneSingletonVisible.h"
#include "framework/events/Listener.h"
#include "framework/jobs/Jobs.h"

namespace fw {

using JobAction = Delegate<>;

class JobScheduler : public AllSceneSingletonVisible<JobScheduler> {
public:
    void scheduleOnce(JobAction action, float delayedTime);
    void scheduleOnceUnscaleTime(JobAction action, float delayedTime);
    // `count` 0 or less repeats until cancelled; `overAction` runs the frame after the last call.
    void schedule(JobAction action, float intervalTime, int count = -1, std::function<void()> overAction = nullptr);
    void scheduleUnscaleTime(JobAction action, float intervalTime, int count = -1,
                             std::function<void()> overAction = nullptr);
    void unSchedule(const JobAction& action);
    // Cancels every job whose function was bound to `target` (closures name their owner).
    void unScheduleAllByTarget(const void* target);
    template <class T>
        requires(!std::is_void_v<T>)
    void unScheduleAllByTarget(const T* target) { unScheduleAllByTarget(receiverKey(target)); }
    // Starts a job untracked by the maps; the returned handle can still stop it.
    JobPtr customStartJob(JobPtr job);

    // Inspection (tests, the scenario runner).
    int onceJobCount(const JobAction& action) const;
    bool hasOnceKey(const JobAction& action) const { return _scheduleOnceDict.count(action.key()) > 0; }
    bool hasRepeatKey(const JobAction& action) const { return _scheduleDict.count(action.key()) > 0; }
    int runningJobCount() const { return static_cast<int>(_running.size()); }

    void onUpdate(float dt) override;
    void OnTerminate() override;

private:
    struct Entry {
        JobAction action;
        std::vector<JobPtr> jobs;
    };
    using Dict = std::unordered_map<ListenerKey, Entry, ListenerKeyHash>;

    void addOnce(JobAction action, float delayedTime, bool unscaled);
    void addRepeat(JobAction action, float intervalTime, int count, std::function<void()> overAction, bool unscaled);
    void cancelKey(Dict& dict, const ListenerKey& key);
    // Runs `fn`, then cancels the jobs the key had before `fn` ran (not those `fn` started).
    void runThenCancel(Dict& dict, const ListenerKey& key, const std::function<void()>& fn);
    void dropEnded(const JobPtr& job);

    Dict _scheduleOnceDict;
    Dict _scheduleDict;
    std::vector<JobPtr> _running;
    // Keys in the order they were first used, so cancelling by target walks them newest first.
    std::vector<ListenerKey> _onceOrder, _repeatOrder;
};

}  // namespace fw
