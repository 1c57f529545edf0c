/*
 * Keeps the list of running tweens and moves them once a frame. install() hooks step() into the
 * engine's LateUpdate phase; step() hands each tween its scaled or unscaled delta, then drops
 * those that ended. Tweens taken over by a sequence are skipped when stepping, killing and
 * counting, since the sequence moves them. Callbacks may add or kill tweens during a pass, so
 * stepping and killing both loop over a copy.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

TweenManager& TweenManager::get() {
    static TweenManager m;
    return m;
}

void TweenManager::install() {
    TweenManager& m = get();
    // A non-zero id means the step is already registered; a second one would move every tween
    // twice a frame.
    if (m._systemId) return;
    m._systemId = Engine::addSystem(Phase::LateUpdate, [] { get().step(); });
}

void TweenManager::uninstall() {
    TweenManager& m = get();
    if (!m._systemId) return;
    Engine::removeSystem(m._systemId);
    m._systemId = 0;
}

void TweenManager::add(TweenPtr t) {
    if (t) _tweens.push_back(std::move(t));
}

void TweenManager::step() { step(Time::deltaTime, Time::unscaledDeltaTime); }

void TweenManager::step(float scaledDt, float unscaledDt) {
    // Tweens made during this step wait for the next one; the copy keeps every tween alive
    // while its callbacks run, even if they drop their last handle.
    _running.assign(_tweens.begin(), _tweens.end());
    for (auto& t : _running) {
        // An earlier callback in this pass may have ended this tween or put it in a sequence after
        // the copy was made.
        if (t->inSequence() || !t->isActive()) continue;
        t->step(t->isUnscaled() ? unscaledDt : scaledDt);
    }
    _running.clear();
    std::erase_if(_tweens, [](const TweenPtr& t) { return t->inSequence() || !t->isActive(); });
}

int TweenManager::killTweensOf(const Node* node, bool complete) {
    if (!node) return 0;
    std::vector<TweenPtr> hit;
    for (auto& t : _tweens)
        if (!t->inSequence() && t->isActive() && t->isBoundTo(node)) hit.push_back(t);
    for (auto& t : hit) t->kill(complete);
    return static_cast<int>(hit.size());
}

bool TweenManager::isTweening(const Node* node) const {
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [node](const TweenPtr& t) { return !t->inSequence() && t->isActive() && t->isBoundTo(node); });
}

void TweenManager::clear() {
    // Mark them finished so handles kept elsewhere report the end; no callback runs.
    auto all = std::move(_tweens);
    _tweens.clear();
    for (auto& t : all) t->abandon();
}

int TweenManager::activeCount() const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(),
                                          [](const TweenPtr& t) { return !t->inSequence() && t->isActive(); }));
}

bool TweenManager::hasFiniteTweens(float withinSeconds) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [withinSeconds](const TweenPtr& t) {
        if (t->inSequence() || !t->isPlaying() || t->loops() < 0) return false;
        // Three loops of 2 s after a 0.5 s delay total 6.5 s; at 6 s elapsed, 0.5 s remain. A loop
        // count of 0 is taken as 1.
        const double total = t->delay() + static_cast<double>(t->duration()) * std::max(1, t->loops());
        return total - t->elapsed() <= withinSeconds;
    });
}

}  // namespace eng
