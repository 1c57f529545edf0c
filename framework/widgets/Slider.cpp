/*
 * Turns pointer positions, key steps and template values into one stored value, then places the
 * fill and knob from it. Player input passes through setByPlayer, which notifies;
 * setValueWithoutNotify and readProps store silently.
 */
#include "framework/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Props.h"
#include "engine/core/Node.h"

namespace fw {

// Steps count from the lower bound, and the final cap keeps an off-grid maximum reachable: with 0
// to 95 in tens, 95 rounds to 100 and returns as 95.
int Slider::clampToStep(int v) const {
    const int lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (step > 0) v = lo + static_cast<int>(std::lround(static_cast<double>(v - lo) / step)) * step;
    return std::min(v, hi);
}

void Slider::setValueWithoutNotify(int v) {
    _value = clampToStep(v);
    show();
}

void Slider::setByPlayer(int v) {
    v = clampToStep(v);
    // A drag reports many points within one step; only a changed value redraws and notifies.
    if (v == _value) return;
    _value = v;
    show();
    if (onValueChanged) onValueChanged(_value);
}

void Slider::stepBy(int steps) { setByPlayer(_value + steps * std::max(1, step)); }

int Slider::valueAt(eng::Vec2 designPoint) const {
    const eng::Rect r = node()->localRect();
    // Avoids dividing by a zero width.
    if (r.w <= 0 || maxValue == minValue) return minValue;
    const float f = std::clamp((node()->worldToLocal(designPoint).x - r.x) / r.w, 0.0f, 1.0f);
    return minValue + static_cast<int>(std::lround(f * static_cast<float>(maxValue - minValue)));
}

void Slider::show() {
    if (!node()) return;
    const float f = maxValue == minValue ? 0.0f : static_cast<float>(_value - minValue) / static_cast<float>(maxValue - minValue);
    // Only the horizontal place changes: the template sets the heights.
    if (eng::Node* fill = node()->findChild("fill")) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = f;
        fill->sizeDelta.x = 0;
        fill->anchoredPosition.x = 0;
    }
    if (eng::Node* knob = node()->findChild("knob")) {
        knob->anchorMin.x = knob->anchorMax.x = f;
        knob->anchoredPosition.x = 0;
    }
}

void Slider::readProps(const eng::Props& p) {
    // The limits and step come first because clampToStep uses them on the value.
    minValue = p.getInt("min", minValue);
    maxValue = p.getInt("max", maxValue);
    step = p.getInt("step", step);
    _value = clampToStep(p.getInt("value", _value));
}

}  // namespace fw
