/*
 * Draws a random zigzag of offsets once, at the first start, then moves one node property along
 * it. capture stores the base value and fills _points, offsetAt turns progress into an offset, and
 * apply writes base plus offset. As the base is fixed, offsets do not pile up and other writes to
 * that property are overwritten.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Random.h"

namespace eng {

ShakeTween::ShakeTween(Node* node, Kind kind, float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut)
    : TweenOptions<ShakeTween>(duration),
      _node(node),
      _kind(kind),
      _strength(strength),
      _vibrato(std::max(1, vibrato)),
      _randomness(std::clamp(randomness, 0.0f, 180.0f)),
      _fadeOut(fadeOut) {
    bindTo(node);
}

void ShakeTween::capture() {
    if (!_node) return;
    _basePos = _node->anchoredPosition;
    _baseRot = _node->rotationZ;
    _baseScale = _node->localScale;
    // The random path is drawn once, when the shake starts.
    const int n = std::max(2, static_cast<int>(std::lround(_vibrato * _duration)));
    // Ten shakes a second for 0.5 seconds make n = 5; the minimum of 2 keeps n - 1 from being zero
    // below.
    _points.clear();
    constexpr float kDeg = 3.14159265358979f / 180.0f;
    float angle = Random::range(0.0f, 360.0f);
    for (int i = 0; i < n - 1; ++i) {
        if (i > 0) angle += 180.0f + Random::range(-_randomness, _randomness);
        // For n = 5 the fading factors are 1, 0.75, 0.5 and 0.25, and the last point is zero.
        const float mag = _fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
        _points.push_back({std::cos(angle * kDeg) * _strength.x * mag, std::sin(angle * kDeg) * _strength.y * mag});
    }
    _points.push_back({0, 0});
}

Vec2 ShakeTween::offsetAt(float t) const {
    if (_points.empty() || t <= 0 || t >= 1) return {0, 0};
    const float slices = static_cast<float>(_points.size());
    // With 5 points, t = 0.5 gives s = 2.5 and k = 2: halfway from point 1 to point 2.
    const float s = t * slices;
    const int k = std::min(static_cast<int>(s), static_cast<int>(_points.size()) - 1);
    const Vec2 a = k == 0 ? Vec2{0, 0} : _points[static_cast<size_t>(k - 1)];
    return lerp(a, _points[static_cast<size_t>(k)], s - static_cast<float>(k));
}

void ShakeTween::apply(float e, int) {
    if (!_node) return;
    const Vec2 o = offsetAt(e);
    switch (_kind) {
        case Kind::Position: _node->anchoredPosition = _basePos + o; break;
        // Rotation shakes about z only: the x of the offset, in degrees.
        case Kind::Rotation: _node->rotationZ = _baseRot + o.x; break;
        case Kind::Scale: _node->localScale = {_baseScale.x + o.x, _baseScale.y + o.y, _baseScale.z}; break;
    }
}

}  // namespace eng
