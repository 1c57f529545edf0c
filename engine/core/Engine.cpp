/*
 * Runs a frame as a fixed sequence of clock steps, world updates and phases, each phase calling
 * its hooks in the order they were added. Hooks sit in one static list per phase, with ids drawn
 * from a counter shared by all phases.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <array>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {
namespace {
struct Hook { int id; Engine::System fn; };
std::array<std::vector<Hook>, static_cast<size_t>(Phase::Count)>& hooks() {
    static std::array<std::vector<Hook>, static_cast<size_t>(Phase::Count)> h;
    return h;
}
int nextId = 1;

void runPhase(Phase p) {
    // Copy: a hook may add or remove hooks.
    auto list = hooks()[static_cast<size_t>(p)];
    for (auto& h : list) h.fn();
}
}  // namespace

int Engine::addSystem(Phase phase, System fn) {
    hooks()[static_cast<size_t>(phase)].push_back({nextId, std::move(fn)});
    return nextId++;
}

void Engine::removeSystem(int id) {
    for (auto& v : hooks()) v.erase(std::remove_if(v.begin(), v.end(), [id](auto& h) { return h.id == id; }), v.end());
}

// A rate of zero or less falls back to 1/60 s.
float Engine::targetFrameSeconds() { return Time::targetFrameRate > 0 ? 1.0f / static_cast<float>(Time::targetFrameRate) : 1.0f / 60.0f; }

void Engine::frame(float realSeconds, bool draw) {
    Time::step(realSeconds);
    Clock::current().advance(Time::deltaTime);
    runPhase(Phase::Input);
    runPhase(Phase::Assets);
    World::get().updateComponents(Time::deltaTime);
    runPhase(Phase::Update);
    runPhase(Phase::LateUpdate);
    runPhase(Phase::EndOfFrame);
    World::get().endOfFrame();
    World::get().fitRootCanvases();
    runPhase(Phase::Layout);
    if (draw) runPhase(Phase::Render);  // a minimised window still runs the game, unseen
}

}  // namespace eng
