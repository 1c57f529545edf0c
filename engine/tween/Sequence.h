#pragma once
// A timeline of tweens and callbacks played as one tween. Parts start lazily: a part reads its
// start values when the timeline reaches it, so "scale to 1.1, then to 1" works as written.
//
// A sequence is bound to the targets of all its parts: when any of them is destroyed the whole
// sequence dies silently (its remaining parts and callbacks would touch a half-gone widget).
// Callbacks fire when the play head passes them forwards (not on the way back of a yoyo).
// Incremental loops restart a sequence like Restart does.
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

class Sequence : public TweenOptions<Sequence> {
public:
    using Ptr = std::shared_ptr<Sequence>;
    Sequence() : TweenOptions<Sequence>(0) {}

    // Adds a part at the end of the timeline.
    Ptr append(TweenPtr t);
    // Adds a part that starts together with the part added last.
    Ptr join(TweenPtr t);
    // Adds a part at an absolute time of the timeline.
    Ptr insert(float at, TweenPtr t);
    // Extends the timeline by a wait.
    Ptr appendInterval(float seconds);
    // Calls a function at the end of the timeline (so far), or at an absolute time.
    Ptr appendCallback(Callback cb);
    Ptr insertCallback(float at, Callback cb);
    int partCount() const { return static_cast<int>(_items.size()); }

protected:
    void capture() override {}
    void apply(float e, int loopIndex) override;
    void beginLoop(int loopIndex) override;
    void resetProgress() override;

private:
    struct Item {
        double at = 0;
        TweenPtr tween;   // or
        Callback call;
        bool fired = false;
    };
    Ptr add(double at, TweenPtr t);
    void forwardTo(double time);
    void processAt(double time);
    void backwardTo(double time);
    void rewind(bool showStart);

    std::vector<Item> _items;
    double _end = 0;        // length of the timeline so far
    double _lastStart = 0;  // start of the part added last (join)
    double _time = 0;       // play head
};

}  // namespace eng
