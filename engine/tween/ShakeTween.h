#pragma once
// A shake of a node's position, rotation or scale: the value jumps between random offsets
// around its start value, `vibrato` times a second, with a direction change of about 180
// degrees give or take `randomness`, shrinking to nothing when fading out. It always ends on
// the start value.
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class ShakeTween : public TweenOptions<ShakeTween> {
public:
    enum class Kind { Position, Rotation, Scale };
    // strength: units (position), degrees (rotation, x only) or scale units, per axis.
    ShakeTween(Node* node, Kind kind, float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut);

    Vec2 startOffsetOf(int i) const { return _points[static_cast<size_t>(i)]; }
    int pointCount() const { return static_cast<int>(_points.size()); }

protected:
    void capture() override;
    void apply(float e, int loopIndex) override;

private:
    Vec2 offsetAt(float t) const;

    Node* _node;
    Kind _kind;
    Vec2 _strength;
    int _vibrato;
    float _randomness;
    bool _fadeOut;
    Vec2 _basePos{};
    float _baseRot = 0;
    Vec3 _baseScale{};
    std::vector<Vec2> _points;  // offsets reached at the end of each of the equal time slices
};

}  // namespace eng
