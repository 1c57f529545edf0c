/*
 * Plays one animation of a shared skeleton and draws the result as one quad per visible slot. Each
 * change of data, animation or play head goes through repose, which recomputes the whole pose;
 * draw only reads that pose. The current animation and the picture names in the pose point into
 * the skeleton data, so they are valid only while that data is held.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"

namespace eng {

void SkeletonGraphic::setData(std::shared_ptr<SkeletonData> data) {
    _data = std::move(data);
    // The old pointer leads into the previous skeleton, which the assignment above may have freed.
    _current = nullptr;
    _playHead = 0;
    if (_data && !_animation.empty())
        play(_animation, loop);
    else
        repose();
}

// setData passes `_animation` itself as `name`; the self-assignment below is harmless. An unknown
// name stays stored as well, so it is tried again when new data is set.
bool SkeletonGraphic::play(const std::string& name, bool looping) {
    _animation = name;
    loop = looping;
    _playHead = 0;
    _current = nullptr;
    if (!_data) return true;  // played when the data arrives
    _current = _data->findAnimation(name);
    if (!_current) {
        Log::warning("SkeletonGraphic" + (node() ? " on '" + node()->name() + "'" : std::string()) +
                     ": no animation named '" + name + "'");
        repose();
        return false;
    }
    repose();
    return true;
}

// Keeps the chosen name, so a later setData starts that animation again.
void SkeletonGraphic::stop() {
    _current = nullptr;
    _playHead = 0;
    repose();
}

float SkeletonGraphic::animationTime() const {
    return _current ? SkeletonPose::animationTime(*_current, _playHead, loop) : 0.0f;
}

void SkeletonGraphic::repose() {
    if (_data) _pose.compute(*_data, _current, animationTime());
}

void SkeletonGraphic::onUpdate(float dt) {
    if (!_data || !_current) return;
    // The head is not wrapped here; animationTime derives the wrapped or held time from it. A
    // negative timeScale plays backwards until the head stops at 0.
    _playHead += static_cast<double>(dt) * timeScale;
    if (_playHead < 0) _playHead = 0;
    repose();
}

void SkeletonGraphic::draw(Renderer& r, const Affine& world, float alpha) {
    if (!_data) return;
    const auto& slots = _data->slots();
    const auto& poses = _pose.slots();
    if (poses.size() != slots.size()) return;  // not posed yet
    for (size_t i = 0; i < slots.size(); ++i) {
        const SlotPose& p = poses[i];
        if (!p.image || p.image->empty()) continue;
        SpritePtr sprite = _data->image(*p.image);
        if (!sprite) continue;  // not loaded (the asset store reports failures)
        const SlotData& s = slots[i];
        const Vec2 size = s.size ? *s.size : sprite->size();
        const Color c{p.color.r * color.r, p.color.g * color.g, p.color.b * color.b, p.color.a * color.a * alpha};
        if (c.a <= 0 || size.x <= 0 || size.y <= 0) continue;
        // For a 100 x 40 picture with pivot (0.5, 0.5) and offset (10, 0), left is -40 and bottom
        // is -20, so the quad spans -40..60 by -20..20 in bone space.
        const float left = s.offset.x - s.pivot.x * size.x;
        const float bottom = s.offset.y - s.pivot.y * size.y;
        // The bone's transform applies first, then the node's.
        const Affine m = world * _pose.bone(s.bone);
        const Vec2 corners[4] = {m.apply({left, bottom}), m.apply({left + size.x, bottom}),
                                 m.apply({left + size.x, bottom + size.y}), m.apply({left, bottom + size.y})};
        r.drawQuad(r.textureFor(*sprite), corners, Rect{0, 0, 1, 1}, c);
    }
}

void SkeletonGraphic::readProps(const Props& props) {
    // Read before the animation, because play below takes this value.
    loop = props.getBool("loop", loop);
    timeScale = props.getFloat("timeScale", timeScale);
    color = props.getColor("color", color);
    if (props.has("animation")) {
        const std::string name = props.getString("animation");
        if (_data)
            play(name, loop);
        else
            _animation = name;
    }
}

}  // namespace eng
