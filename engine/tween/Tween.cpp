/*
 * Drives one animation from a clock: step scales the frame time, stepTo waits out the delay and
 * starts the tween, and advanceTo walks the loops and renders each through the subclass's apply.
 * Callbacks may kill the tween or destroy its target, so alive is asked again after them and
 * before more work. kill(true) runs the same path to the end, while seekSilent shows a state
 * without this class's callbacks.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace eng {

void Tween::bindTo(Node* node) {
    if (node) _guards.push_back({node, node->aliveToken(), true});
}

void Tween::guard(const Component* c) {
    if (c) _guards.push_back({c, c->aliveToken(), false});
}

bool Tween::isBoundTo(const Node* node) const {
    for (auto& g : _guards)
        if (g.isNode && g.id == node) return true;
    return false;
}

bool Tween::targetsAlive() const {
    for (auto& g : _guards)
        if (g.token.expired()) return false;
    return true;
}

bool Tween::alive() {
    if (_finished) return false;
    if (!targetsAlive()) {
        _finished = true;  // silently: the target is gone
        return false;
    }
    return true;
}

int Tween::loopCount() const { return _loops < 0 ? -1 : std::max(1, _loops); }

// Delay 0.5, duration 2 and 3 loops give 6.5.
double Tween::fullDuration() const {
    const int n = loopCount();
    return n < 0 ? -1.0 : _delay + static_cast<double>(_duration) * n;
}

float Tween::shape(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    return _curve ? _curve(t) : Easing::evaluate(_ease, t);
}

void Tween::render(int loopIndex, double localTime) {
    float t = _duration > 0 ? static_cast<float>(localTime / _duration) : 1.0f;
    // Mirrored before shaping, so the way back retraces the same curve: a quarter into loop 1
    // shows shape(0.75).
    if (_loopType == LoopType::Yoyo && loopIndex % 2 == 1) t = 1 - t;
    apply(shape(t), loopIndex);
}

void Tween::startOnce() {
    _started = true;
    // A replay after resetProgress keeps the first start values. capture comes before onStart, so
    // changes made by that callback are not read as start values.
    if (!_captured) {
        capture();
        _captured = true;
    }
    if (_onStart) _onStart();
}

bool Tween::step(float dt) {
    if (!alive()) return false;
    if (_paused) return true;
    return stepTo(_clock + static_cast<double>(dt) * _timeScale);
}

bool Tween::stepTo(double clock) {
    if (!alive()) return false;
    // The clock does not run back. A sequence calls this directly, so a part's own pause and time
    // scale are not applied.
    _clock = std::max(_clock, clock);
    if (!_started) {
        if (_clock < _delay) return true;
        startOnce();
        if (!alive()) return false;
    }
    advanceTo(_clock - _delay, -1);
    return !_finished;
}

void Tween::advanceTo(double pos, int loopCap) {
    const int total = loopCap > 0 ? loopCap : loopCount();
    if (_duration <= 0) {
        // An instant tween: show the end and complete, whatever its loops say.
        render(0, 0);
        if (_onUpdate) _onUpdate();
        if (!alive()) return;
        ++_loopsDone;
        if (_onStepComplete) _onStepComplete();
        if (!alive()) return;
        finish(true);
        return;
    }
    // One long step can cross several loops: duration 1 and pos 2.3 finish loops 0 and 1, then
    // render loop 2 at 0.3.
    while (true) {
        const double loopEnd = static_cast<double>(_loopsDone + 1) * _duration;
        if (pos < loopEnd) {
            render(_loopsDone, pos - static_cast<double>(_loopsDone) * _duration);
            if (_onUpdate) _onUpdate();
            return;
        }
        render(_loopsDone, _duration);
        ++_loopsDone;
        if (total > 0 && _loopsDone >= total) {
            if (_onUpdate) _onUpdate();
            if (!alive()) return;
            if (_onStepComplete) _onStepComplete();
            if (!alive()) return;
            finish(true);
            return;
        }
        if (_onStepComplete) _onStepComplete();
        if (!alive()) return;
        beginLoop(_loopsDone);
        if (!alive()) return;
    }
}

void Tween::finish(bool completed) {
    if (_finished) return;
    // Set first, so a kill from inside these callbacks returns at once.
    _finished = true;
    if (!targetsAlive()) return;
    if (completed && _onComplete) _onComplete();
    if (_onKill && targetsAlive()) _onKill();
}

void Tween::kill(bool complete) {
    if (_finished) return;
    if (!targetsAlive()) {
        _finished = true;
        return;
    }
    // _completing sends a kill(true) made by a callback during the jump straight to finish(false).
    if (complete && !_completing) {
        _completing = true;
        if (!_started) {
            startOnce();
            if (!alive()) return;
        }
        // Endless loops end with the loop they are in.
        const int cap = loopCount() < 0 ? _loopsDone + 1 : -1;
        const int n = cap > 0 ? cap : loopCount();
        advanceTo(static_cast<double>(n) * _duration, cap);
        if (_finished) return;
    }
    finish(false);
}

void Tween::seekSilent(double pos) {
    if (!_captured) return;  // never started: it has shown nothing yet
    if (pos <= 0) {
        apply(shape(0), 0);
        return;
    }
    if (_duration <= 0) {
        apply(shape(1), 0);
        return;
    }
    const int total = loopCount();
    double p = pos;
    if (total > 0) p = std::min(p, static_cast<double>(total) * _duration);
    int loop = static_cast<int>(p / _duration);
    // At the very end p / _duration equals total, so it is held at the last loop: duration 2, 3
    // loops and pos 6 give loop 2 at local time 2.
    if (total > 0) loop = std::min(loop, total - 1);
    render(loop, p - static_cast<double>(loop) * _duration);
}

void Tween::resetProgress() {
    _clock = 0;
    _started = false;
    _finished = false;
    _completing = false;
    _loopsDone = 0;
}

}  // namespace eng
