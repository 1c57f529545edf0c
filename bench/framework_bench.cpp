// Costs of the framework core: event dispatch and per-frame job stepping.
#include <benchmark/benchmark.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/jobs/JobScheduler.h"
#include "framework/events/ObserverMgr.h"
#include "game/config/Events.h"
#include "tests/support/TestWorld.h"

namespace {

struct Receiver {
    long hits = 0;
    void OnEvent(const events::RoleTalkReply& e) { hits += e.roleId; }
    void Tick() { ++hits; }
};

// One event with a line's payload delivered to 100 bound listeners.
void BM_DispatchTo100Listeners(benchmark::State& state) {
    testworld::TestWorld world;
    auto* bus = fw::ObserverMgr::Create();
    std::vector<Receiver> receivers(100);
    for (auto& r : receivers) bus->AddEventListener(fw::Listener::bind(&r, &Receiver::OnEvent));
    const events::RoleTalkReply line{1, 1, 2, "12:30"};
    for (auto _ : state) bus->DispatchEvent(line);
    benchmark::DoNotOptimize(receivers[99].hits);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_DispatchTo100Listeners);

// One frame of the scheduler with `jobs` repeating jobs, every one due (interval 0) or every
// one idle (an interval far away).
void stepFrames(benchmark::State& state, float interval) {
    testworld::TestWorld world;
    auto* js = fw::JobScheduler::Create();
    const int jobs = static_cast<int>(state.range(0));
    std::vector<Receiver> receivers(static_cast<size_t>(jobs));
    for (auto& r : receivers) js->schedule(fw::Listener::bind(&r, &Receiver::Tick), interval, -1);
    for (auto _ : state) {
        eng::Time::step(1.0f / 60.0f);
        eng::World::get().updateComponents(eng::Time::deltaTime);
    }
    benchmark::DoNotOptimize(receivers[0].hits);
    state.SetItemsProcessed(state.iterations() * jobs);
}
void BM_FrameWithDueJobs(benchmark::State& state) { stepFrames(state, 0); }
void BM_FrameWithIdleJobs(benchmark::State& state) { stepFrames(state, 1.0e6f); }
BENCHMARK(BM_FrameWithDueJobs)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithIdleJobs)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
