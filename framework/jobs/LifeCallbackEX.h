#pragma once
// Runs a list of steps one after another or all at once, then calls its completion handlers.
// Each step gets a completion function to call when it is done; a step may call it at once,
// inside the step. Completion functions hold the runner weakly: one called after the runner
// is gone does nothing, and one left over from an earlier run does not count in a later run.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class LifeCallbackEX {
public:
    using Done = std::function<void()>;
    using Step = std::function<void(const Done&)>;

    explicit LifeCallbackEX(std::string taskName);

    // Steps may be added until a run starts.
    void addAction(Step step);
    // Adds a completion handler; handlers run in the order added, once at the end of each run.
    void addCallback(std::function<void()> handler);
    // Starts a run: in sequence (each step once the previous one is done; the list is used up)
    // or in parallel (all at once; ends when every step is done; an empty list ends at once).
    // Nothing happens while a run is in progress.
    void asynRun(bool isSeq);
    // Calls every step in order with an empty completion function, then ends the run. Refused
    // while another run is in progress.
    void syncRun();

    bool isRun() const { return _s->isRun; }
    const std::string& taskName() const { return _s->taskName; }
    int stepCount() const { return static_cast<int>(_s->actionList.size()); }
    bool isDebugTime = true;
    // How long the last finished run took (measured only with isDebugTime).
    std::chrono::steady_clock::duration lastRunTime() const { return _s->lastRun; }

private:
    struct State {
        std::vector<Step> actionList;
        std::string taskName;
        std::vector<std::function<void()>> callback;
        bool isRun = false;
        bool timing = false;
        std::chrono::steady_clock::time_point sw;
        std::chrono::steady_clock::duration lastRun{};
        int runId = 0;
        int doneCount = 0;
    };
    static void setIsRun(const std::shared_ptr<State>& s, bool run, bool debugTime);
    static void runSeqAction(const std::shared_ptr<State>& s, int runId, bool debugTime);

    std::shared_ptr<State> _s;
};

}  // namespace fw
