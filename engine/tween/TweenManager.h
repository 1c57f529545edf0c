#pragma once
// Runs every tween once a frame, in the LateUpdate phase of the frame loop (after the
// components' updates, before the end of the frame destroys what was asked to go).
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

class TweenManager {
public:
    static TweenManager& get();
    // Registers the per-frame step with the engine (once; later calls do nothing).
    static void install();
    static void uninstall();

    // Starts running a tween (the factories of Tweens call this).
    void add(TweenPtr t);
    // One frame: scaled tweens move by Time::deltaTime, unscaled ones by Time::unscaledDeltaTime.
    void step();
    // Same with explicit deltas (tests, benchmarks).
    void step(float scaledDt, float unscaledDt);

    // Kills the tweens bound to `node` (not those of its children); returns how many.
    int killTweensOf(const Node* node, bool complete = false);
    bool isTweening(const Node* node) const;
    // Drops every tween without callbacks (tests, restart).
    void clear();
    // Tweens that are still running or waiting.
    int activeCount() const;
    // Some playing tween will end by itself within that many seconds (endless loops never
    // count): a pop-in, a fly-in; not a long story timeline.
    bool hasFiniteTweens(float withinSeconds = 1e9f) const;

private:
    std::vector<TweenPtr> _tweens;
    std::vector<TweenPtr> _running;  // reused per step
    int _systemId = 0;  // the engine system that steps the tweens; 0 while not installed
};

}  // namespace eng
