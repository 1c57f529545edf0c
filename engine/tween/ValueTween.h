#pragma once
// A tween of one value read and written through a getter and a setter: the node tweens of
// Tweens (position, scale, rotation, alpha, colour, fill) and the generic value tweens
// (count-ups, scroll positions) are all this.
#include <cmath>
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

// Blends and offsets for the value types a tween can carry.
struct TweenMath {
    // Exact at both ends, so a tween lands on its target.
    static float mix(float a, float b, float t) { return a * (1 - t) + b * t; }
    static int mix(int a, int b, float t) { return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t)); }
    static Vec2 mix(Vec2 a, Vec2 b, float t) { return {mix(a.x, b.x, t), mix(a.y, b.y, t)}; }
    static Vec3 mix(Vec3 a, Vec3 b, float t) { return {mix(a.x, b.x, t), mix(a.y, b.y, t), mix(a.z, b.z, t)}; }
    static Color mix(Color a, Color b, float t) { return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)}; }
    static float add(float a, float b) { return a + b; }
    static int add(int a, int b) { return a + b; }
    static Vec2 add(Vec2 a, Vec2 b) { return a + b; }
    static Vec3 add(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    static Color add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static float sub(float a, float b) { return a - b; }
    static int sub(int a, int b) { return a - b; }
    static Vec2 sub(Vec2 a, Vec2 b) { return a - b; }
    static Vec3 sub(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    static Color sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static float times(float a, int n) { return a * static_cast<float>(n); }
    static int times(int a, int n) { return a * n; }
    static Vec2 times(Vec2 a, int n) { return a * static_cast<float>(n); }
    static Vec3 times(Vec3 a, int n) { const float f = static_cast<float>(n); return {a.x * f, a.y * f, a.z * f}; }
    static Color times(Color a, int n) { const float f = static_cast<float>(n); return {a.r * f, a.g * f, a.b * f, a.a * f}; }
};

template <class T>
class ValueTween : public TweenOptions<ValueTween<T>> {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter get, Setter set, T to, float duration)
        : TweenOptions<ValueTween<T>>(duration), _get(std::move(get)), _set(std::move(set)), _to(to) {
        this->setEase(Tween::defaultEase);
    }

    // The end value is an offset from the value found at the start ("by" instead of "to").
    std::shared_ptr<ValueTween> relative(bool on = true) { _relative = on; return this->self(); }
    // Starts from `from` instead of the value found at the start. Set at once, so the target
    // shows the start value during a delay too.
    std::shared_ptr<ValueTween> from(T value) {
        _from = value;
        if (_set) _set(value);
        return this->self();
    }

    T startValue() const { return _start; }
    T endValue() const { return _end; }

protected:
    void capture() override {
        _start = _from ? *_from : (_get ? _get() : T{});
        _end = _relative ? TweenMath::add(_start, _to) : _to;
    }
    void apply(float e, int loopIndex) override {
        if (!_set) return;
        T a = _start, b = _end;
        if (this->loopType() == LoopType::Incremental && loopIndex > 0) {
            // Each loop carries on from where the last one ended.
            const T shift = TweenMath::times(TweenMath::sub(_end, _start), loopIndex);
            a = TweenMath::add(a, shift);
            b = TweenMath::add(b, shift);
        }
        _set(TweenMath::mix(a, b, e));
    }

private:
    Getter _get;
    Setter _set;
    T _to{};
    std::optional<T> _from;
    bool _relative = false;
    T _start{}, _end{};
};

using FloatTween = ValueTween<float>;
using IntTween = ValueTween<int>;
using Vec2Tween = ValueTween<Vec2>;
using Vec3Tween = ValueTween<Vec3>;
using ColorTween = ValueTween<Color>;

}  // namespace eng
