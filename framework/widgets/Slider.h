#pragma once
// A slider over a track: a value from min to max in steps, set by pressing or dragging along
// the track, or by Left and Right while the slider has the keyboard focus. The slider's children
// "fill" (from the left edge to the value) and "knob" (at the value) show where it stands; the
// template gives their heights and the slider moves them along.
#include <functional>

#include "engine/core/Component.h"

namespace fw {

class Slider : public eng::Component {
public:
    int minValue = 0, maxValue = 100, step = 10;
    // Called with the new value after each change the player makes.
    std::function<void(int)> onValueChanged;

    int value() const { return _value; }
    void setValueWithoutNotify(int v);
    // Moves by `steps` steps (the keys), notifying when the value changed.
    void stepBy(int steps);
    // The value at a point in design units, on the track's width.
    int valueAt(eng::Vec2 designPoint) const;

    bool catchesPointer() const override { return true; }
    // Clicks are answered too, so that the slider counts among what a player can tap (and focus).
    unsigned pointerMask() const override { return PDown | PDrag | PClick; }
    void onPointerDown(eng::PointerEvent& e) override { setByPlayer(valueAt(e.position)); }
    void onDrag(eng::PointerEvent& e) override { setByPlayer(valueAt(e.position)); }
    void onPointerClick(eng::PointerEvent&) override {}
    void onFirstShown() override { show(); }
    // Template values: "min", "max", "step", "value".
    void readProps(const eng::Props& props) override;

private:
    int clampToStep(int v) const;
    void setByPlayer(int v);
    void show();
    int _value = 0;
};

}  // namespace fw
