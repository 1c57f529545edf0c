/*
 * Plays a list of timed parts by turning the sequence's own progress into a play head. The add
 * family fills the list and keeps _end, _lastStart and _duration in step, so the order of those
 * calls decides where append and join land. During play, apply compares the new head with _time
 * and goes forwards through live steps, which fire callbacks, or backwards through silent seeks.
 * Between loops, beginLoop re-arms the parts through rewind.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

// A refused part leaves the timeline unchanged, yet the sequence is still returned so a chain goes
// on.
Sequence::Ptr Sequence::add(double at, TweenPtr t) {
    if (!t || t.get() == this || t->inSequence()) {
        Log::error("Sequence: a part must be a new tween that is in no other sequence");
        return self();
    }
    // fullDuration is -1 for an endless part, which would give the timeline no usable end.
    if (t->loops() < 0) {
        Log::warning("Sequence: an endless part plays one loop inside a sequence");
        t->setLoops(1, t->loopType());
    }
    t->_inSequence = true;
    // The sequence lives as long as all the targets of its parts.
    for (auto& g : t->_guards) _guards.push_back(g);
    at = std::max(0.0, at);
    _items.push_back({at, t, nullptr, false});
    _lastStart = at;
    // The length is measured now, so set a part's delay and loops before adding it. With _end 2, a
    // 1 second part at 0.5 ends at 1.5 and _end stays 2.
    _end = std::max(_end, at + t->fullDuration());
    _duration = static_cast<float>(_end);
    return self();
}

Sequence::Ptr Sequence::append(TweenPtr t) { return add(_end, std::move(t)); }
Sequence::Ptr Sequence::join(TweenPtr t) { return add(_lastStart, std::move(t)); }
Sequence::Ptr Sequence::insert(float at, TweenPtr t) { return add(at, std::move(t)); }

Sequence::Ptr Sequence::appendInterval(float seconds) {
    // _lastStart is left alone, so a join after a wait still starts with the last part.
    if (seconds > 0) _end += seconds;
    _duration = static_cast<float>(_end);
    return self();
}

Sequence::Ptr Sequence::appendCallback(Callback cb) { return insertCallback(static_cast<float>(_end), std::move(cb)); }

Sequence::Ptr Sequence::insertCallback(float at, Callback cb) {
    const double t = std::max(0.0, static_cast<double>(at));
    _items.push_back({t, nullptr, std::move(cb), false});
    _lastStart = t;
    _end = std::max(_end, t);
    _duration = static_cast<float>(_end);
    return self();
}

void Sequence::apply(float e, int) {
    const double t = static_cast<double>(e) * _duration;
    if (t >= _time)
        forwardTo(t);
    else
        backwardTo(t);
}

void Sequence::forwardTo(double time) {
    // Stop at every start, end and callback on the way, so a long frame keeps the timeline's order.
    std::vector<double> marks;
    for (auto& it : _items) {
        const double points[2] = {it.at, it.tween && it.tween->fullDuration() >= 0 ? it.at + it.tween->fullDuration() : it.at};
        for (double p : points)
            if (p > _time && p < time) marks.push_back(p);
    }
    // With parts at 0..1 and 1..2, a jump from 0.5 to 3 stops at 1, 1, 2 and 3.
    std::sort(marks.begin(), marks.end());
    marks.push_back(time);
    for (double m : marks) {
        processAt(m);
        if (!alive()) return;
    }
}

void Sequence::processAt(double time) {
    _time = time;
    for (size_t i = 0; i < _items.size(); ++i) {
        // Take a copy: a callback may add parts.
        TweenPtr tween = _items[i].tween;
        if (tween) {
            if (time < _items[i].at || tween->_finished) continue;
            tween->stepTo(time - _items[i].at);
        } else if (!_items[i].fired && _items[i].at <= time) {
            // Set before the call, so a callback that leads back here does not fire twice.
            _items[i].fired = true;
            Callback cb = _items[i].call;
            if (cb) cb();
        }
        if (!alive()) return;
    }
}

void Sequence::backwardTo(double time) {
    _time = time;
    for (size_t i = _items.size(); i-- > 0;) {
        auto& it = _items[i];
        if (!it.tween) continue;
        // The seek position excludes the part's delay: head 3, at 1 and delay 0.5 give 1.5.
        it.tween->seekSilent(time - it.at - it.tween->_delay);
        if (time < it.at + it.tween->fullDuration()) it.tween->_finished = false;
    }
}

void Sequence::rewind(bool showStart) {
    // Last part first, so the earliest part's start value is what remains on screen.
    for (size_t i = _items.size(); i-- > 0;) {
        auto& it = _items[i];
        it.fired = false;
        if (!it.tween) continue;
        if (showStart) it.tween->seekSilent(0);
        it.tween->resetProgress();
    }
    _time = 0;
}

void Sequence::beginLoop(int loopIndex) {
    if (loopType() == LoopType::Yoyo) {
        // A backward pass starts where the forward one ended; a forward pass replays the parts.
        if (loopIndex % 2 == 0) rewind(false);
        return;
    }
    rewind(true);
}

void Sequence::resetProgress() {
    Tween::resetProgress();
    rewind(false);
}

}  // namespace eng
