#pragma once
// One running animation: a value tween, a shake or a sequence of them. Tweens are made by the
// factories of Tweens and stepped once a frame by the TweenManager. A handle (TweenPtr) stays
// safe to keep and call after the tween ended; it then reports isActive() false.
//
// Lifetime: a tween may be bound to target nodes (and components). As soon as one of them is
// destroyed the tween dies silently: no callback runs, so callbacks never touch a destroyed
// node. A tween on an inactive (hidden) node keeps running.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/tween/Easing.h"

namespace eng {

class Node;
class Component;
class Sequence;

enum class LoopType {
    Restart,      // every loop starts again from the start value
    Yoyo,         // every second loop runs backwards
    Incremental,  // every loop continues from where the previous one ended
};

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    virtual ~Tween() = default;
    // Ease of new value tweens when none is set (sequences default to Linear, shakes too).
    static constexpr Ease defaultEase = Ease::OutQuad;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Options (set them before the tween starts; most are read every step anyway).
    void setDelay(float seconds) { _delay = seconds > 0 ? seconds : 0; }
    void setEase(Ease e) { _ease = e; _curve = nullptr; }
    void setEase(EaseCurve curve) { _curve = std::move(curve); }
    // count: 1 plays once, -1 loops for ever; 0 counts as 1.
    void setLoops(int count, LoopType type = LoopType::Restart) { _loops = count; _loopType = type; }
    void setUnscaled(bool on) { _unscaled = on; }
    void setTimeScale(float s) { _timeScale = s; }
    void setOnStart(Callback cb) { _onStart = std::move(cb); }
    void setOnUpdate(Callback cb) { _onUpdate = std::move(cb); }
    void setOnStepComplete(Callback cb) { _onStepComplete = std::move(cb); }
    void setOnComplete(Callback cb) { _onComplete = std::move(cb); }
    void setOnKill(Callback cb) { _onKill = std::move(cb); }
    // Binds the tween to a node (killTweensOf finds it; its destruction ends the tween).
    void bindTo(Node* node);
    // Also ends the tween silently when this component is destroyed.
    void guard(const Component* c);

    // Control.
    void pause() { _paused = true; }
    void play() { _paused = false; }
    // Ends the tween. With complete, it first jumps to its end (endless loops: the end of the
    // current loop) and fires onComplete; onKill fires in both cases.
    void kill(bool complete = false);
    // Ends at once without any callback (the manager's clear uses it).
    void abandon() { _finished = true; }
    // Not yet finished or killed.
    bool isActive() const { return !_finished; }
    bool isPlaying() const { return !_finished && !_paused; }
    bool isPaused() const { return _paused; }
    bool isUnscaled() const { return _unscaled; }
    bool hasStarted() const { return _started; }
    int completedLoops() const { return _loopsDone; }
    float duration() const { return _duration; }
    float delay() const { return _delay; }
    int loops() const { return _loops; }
    // Delay plus all loops; negative for endless loops.
    double fullDuration() const;
    // Time since the tween was created (delay included), in its own time.
    double elapsed() const { return _clock; }
    bool isBoundTo(const Node* node) const;
    bool targetsAlive() const;
    bool inSequence() const { return _inSequence; }

    // Moves the tween forward by dt seconds of its own time; the manager calls it with the
    // frame's scaled or unscaled delta. Returns false once the tween is over.
    bool step(float dt);
    // Moves the tween forward to `clock` seconds of its own time since creation.
    bool stepTo(double clock);

protected:
    explicit Tween(float duration) : _duration(duration > 0 ? duration : 0) {}
    // Reads the start values (first start only).
    virtual void capture() {}
    // Shows the tween at shaped progress `e` of loop `loopIndex` (e is 0..1, may overshoot).
    virtual void apply(float e, int loopIndex) = 0;
    // A new loop starts (loopIndex >= 1); sequences rewind their parts here.
    virtual void beginLoop(int loopIndex) {}
    // Jumps to the state at `position` (after the delay) without firing any callback.
    void seekSilent(double position);
    // Forgets progress so the tween can play again from the start (keeps captured values).
    virtual void resetProgress();
    LoopType loopType() const { return _loopType; }
    bool captured() const { return _captured; }

    float _duration;

private:
    friend class Sequence;
    void render(int loopIndex, double localTime);
    void advanceTo(double position, int loopCap);
    void finish(bool completed);
    // False once finished; a destroyed target finishes the tween here, silently.
    bool alive();
    void startOnce();
    int loopCount() const;
    float shape(float t) const;

    struct Guard {
        const void* id;
        std::weak_ptr<char> token;
        bool isNode;
    };
    std::vector<Guard> _guards;
    Ease _ease = Ease::Linear;
    EaseCurve _curve;
    float _delay = 0;
    float _timeScale = 1;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _unscaled = false;
    bool _paused = false;
    bool _started = false;
    bool _captured = false;
    bool _finished = false;
    bool _inSequence = false;
    bool _completing = false;
    double _clock = 0;  // own time since creation, delay included
    int _loopsDone = 0;
    Callback _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;

};

// Chainable forms of the options, typed for each kind of tween:
// Tweens::moveTo(node, {0, 10}, 0.2f)->withEase(Ease::OutBack)->withDelay(0.1f).
template <class Self>
class TweenOptions : public Tween {
public:
    using Ptr = std::shared_ptr<Self>;
    Ptr withDelay(float s) { setDelay(s); return self(); }
    Ptr withEase(Ease e) { setEase(e); return self(); }
    Ptr withEase(EaseCurve c) { setEase(std::move(c)); return self(); }
    Ptr withLoops(int count, LoopType type = LoopType::Restart) { setLoops(count, type); return self(); }
    Ptr withUnscaledTime(bool on = true) { setUnscaled(on); return self(); }
    Ptr withTimeScale(float s) { setTimeScale(s); return self(); }
    Ptr onStart(Callback cb) { setOnStart(std::move(cb)); return self(); }
    Ptr onUpdate(Callback cb) { setOnUpdate(std::move(cb)); return self(); }
    Ptr onStepComplete(Callback cb) { setOnStepComplete(std::move(cb)); return self(); }
    Ptr onComplete(Callback cb) { setOnComplete(std::move(cb)); return self(); }
    Ptr onKill(Callback cb) { setOnKill(std::move(cb)); return self(); }
    Ptr boundTo(Node* n) { bindTo(n); return self(); }
    Ptr paused() { pause(); return self(); }

protected:
    using Tween::Tween;
    Ptr self() { return std::static_pointer_cast<Self>(shared_from_this()); }
};

}  // namespace eng
