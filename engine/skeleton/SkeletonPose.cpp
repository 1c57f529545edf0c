/*
 * Computes where every bone is and what every slot shows at one moment. It starts from the setup
 * values, applies the animation's keys to the bones' local values and the slots, then multiplies
 * the locals down the hierarchy into world transforms. Nothing carries over from the previous
 * call, so any time can be posed in any order.
 */
#include "engine/skeleton/SkeletonPose.h"

#include <cmath>

namespace eng {
namespace {

// Weighted this way the ends come out exact: t = 0 gives a and t = 1 gives b.
float mixValue(float a, float b, float t) { return a * (1 - t) + b * t; }
Vec2 mixValue(Vec2 a, Vec2 b, float t) { return {mixValue(a.x, b.x, t), mixValue(a.y, b.y, t)}; }
Color mixValue(Color a, Color b, float t) {
    return {mixValue(a.r, b.r, t), mixValue(a.g, b.g, t), mixValue(a.b, b.b, t), mixValue(a.a, b.a, t)};
}

// Value of a keyed timeline at `time`: held before the first key and after the last.
template <class T>
T sample(const std::vector<SkeletonKey<T>>& keys, float time) {
    // Needs at least one key; compute tests for empty timelines first.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= time) ++i;
    const auto& a = keys[i];
    const auto& b = keys[i + 1];
    // The earlier key's curve governs the stretch up to the next key, so the last key's curve has
    // no effect.
    if (a.curve == KeyCurve::Stepped) return a.value;
    float u = (time - a.time) / (b.time - a.time);  // b.time > time >= a.time here
    // With keys 0 at time 0 and 10 at time 2, time 0.5 gives u = 0.25: linear yields 2.5, smooth
    // 1.5625. Angles are mixed as plain numbers, so 350 to 10 passes through 180.
    if (a.curve == KeyCurve::Smooth) u = u * u * (3 - 2 * u);
    return mixValue(a.value, b.value, u);
}

// Last attachment key at or before `time`; null before the first one.
const std::string* attachmentAt(const std::vector<SkeletonKey<std::string>>& keys, float time) {
    // Stays null before the first key, so the slot keeps its setup picture instead of taking the
    // first key's.
    const std::string* found = nullptr;
    for (auto& k : keys) {
        if (k.time > time) break;
        found = &k.value;
    }
    return found;
}

}  // namespace

float SkeletonPose::animationTime(const SkeletonAnimation& anim, double playHead, bool loop) {
    if (anim.duration <= 0 || playHead <= 0) return 0;
    if (!loop) return playHead >= anim.duration ? anim.duration : static_cast<float>(playHead);
    // With duration 2, a head of 5 gives 1 and a head of 4 gives 0.
    return static_cast<float>(std::fmod(playHead, static_cast<double>(anim.duration)));
}

void SkeletonPose::compute(const SkeletonData& data, const SkeletonAnimation* anim, float time) {
    const auto& bones = data.bones();
    _local.resize(bones.size());
    _world.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const BoneData& b = bones[i];
        _local[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
    }
    const auto& slots = data.slots();
    _slots.resize(slots.size());
    // Stores a pointer to the name, not a copy, so `data` must outlive this pose or be replaced by
    // another compute.
    for (size_t i = 0; i < slots.size(); ++i) _slots[i] = {&slots[i].image, slots[i].color};

    if (anim) {
        for (const BoneTimeline& tl : anim->bones) {
            Local& l = _local[static_cast<size_t>(tl.bone)];
            if (!tl.rotate.empty()) l.rotation += sample(tl.rotate, time);
            if (!tl.translate.empty()) {
                const Vec2 t = sample(tl.translate, time);
                l.x += t.x;
                l.y += t.y;
            }
            if (!tl.scale.empty()) {
                const Vec2 s = sample(tl.scale, time);
                l.scaleX *= s.x;
                l.scaleY *= s.y;
            }
        }
        for (const SlotTimeline& tl : anim->slots) {
            SlotPose& s = _slots[static_cast<size_t>(tl.slot)];
            if (const std::string* img = attachmentAt(tl.attachment, time)) s.image = img;
            // Colour keys replace the setup colour, while bone keys combine with the setup values.
            if (!tl.color.empty()) s.color = sample(tl.color, time);
        }
    }

    // Parents come first in the bone list, so one pass builds every world transform.
    for (size_t i = 0; i < bones.size(); ++i) {
        const Local& l = _local[i];
        // Scale acts first, then rotation, then translation, so a bone's own scale and rotation do
        // not move its origin.
        const Affine local = Affine::translate({l.x, l.y}) * Affine::rotateDeg(l.rotation) * Affine::scale({l.scaleX, l.scaleY});
        _world[i] = bones[i].parent < 0 ? local : _world[static_cast<size_t>(bones[i].parent)] * local;
    }
}

}  // namespace eng
