/*
 * Moves a content node behind a viewport in answer to drags, the wheel and elapsed time. Positions
 * are compared in the space of the content's parent: bounds measures both rects there, and
 * offsetFor derives from them the shift that brings the content back within its ends. A drag
 * places the content directly while onUpdate measures its speed; after the release onUpdate uses
 * that speed for the fling, or springs the content back. Movements go through setContentPosition,
 * which respects the enabled axes and reports the change.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Props.h"
#include "engine/core/Node.h"

namespace eng {
namespace {

float axisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void setAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// Overstretch felt by the finger: grows ever slower, never past the viewport's size.
float rubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result keeps the sign of over. In a view of 100, an overstretch of 100 gives about 35
    // and one of 1000 about 85.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target`; `vel` is carried between frames.
float springTo(float current, float target, float& vel, float smoothTime, float dt) {
    // An elasticity of 0 is allowed, and this floor keeps the division below finite.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x). It stays between 0 and 1 for any positive step, so a long frame cannot
    // make the spring blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (vel + omega * change) * dt;
    vel = (vel - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        vel = 0;
    }
    return out;
}

void growBounds(Vec2& mn, Vec2& mx, Vec2 p) {
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
}

}  // namespace

// A path that finds nothing falls back to this node without caching it, so a child added later is
// still found.
Node* ScrollView::viewport() const {
    if (Node* v = _viewport.get()) return v;
    Node* self = node();
    if (!self) return nullptr;
    if (!_viewportPath.empty()) {
        if (Node* v = self->find(_viewportPath)) {
            _viewport = Weak<Node>(v);
            return v;
        }
    }
    return self;
}

Node* ScrollView::content() const {
    if (Node* c = _content.get()) return c;
    Node* self = node();
    if (!self) return nullptr;
    // Templates may set the path before the children exist: resolved on first use.
    Node* found = nullptr;
    // A path that finds nothing gives null and does not fall back to the first child, which is
    // used only when no path is set.
    if (!_contentPath.empty()) found = self->find(_contentPath);
    else if (Node* v = viewport(); v && v->childCount() > 0) found = v->child(0);
    if (found) _content = Weak<Node>(found);
    return found;
}

void ScrollView::setContent(Node* n) {
    _content = Weak<Node>(n);
    // The remembered position belongs to the former content; measuring a speed against it would
    // produce a false jump.
    _hasPrev = false;
}

bool ScrollView::bounds(Bounds& view, Bounds& content) const {
    Node* c = this->content();
    Node* v = viewport();
    if (!c || !v || !c->parent()) return false;
    Node* space = c->parent();
    // The viewport's rect seen from the content's parent.
    const Affine toSpace = space->localToWorld().inverse() * v->localToWorld();
    const Rect vr = v->localRect();
    const Vec2 vc[4] = {{vr.x, vr.y}, {vr.xMax(), vr.y}, {vr.xMax(), vr.yMax()}, {vr.x, vr.yMax()}};
    view.min = view.max = toSpace.apply(vc[0]);
    // Taking all four corners gives axis-aligned bounds even when the viewport is rotated against
    // the content's parent.
    for (int i = 1; i < 4; ++i) growBounds(view.min, view.max, toSpace.apply(vc[i]));
    const Affine toParent = c->localToParent();
    const Rect cr = c->localRect();
    const Vec2 cc[4] = {{cr.x, cr.y}, {cr.xMax(), cr.y}, {cr.xMax(), cr.yMax()}, {cr.x, cr.yMax()}};
    content.min = content.max = toParent.apply(cc[0]);
    for (int i = 1; i < 4; ++i) growBounds(content.min, content.max, toParent.apply(cc[i]));
    // Content smaller than the view counts as filling it, grown around its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        // With a view 100 high, content 60 high and pivot y 1, the excess of 40 all goes below the
        // content, so it rests at the top.
        const float excess = axisOf(view.size(), axis) - axisOf(content.size(), axis);
        if (excess > 0) {
            const float pv = axisOf(c->pivot, axis);
            setAxis(content.min, axis, axisOf(content.min, axis) - excess * pv);
            setAxis(content.max, axis, axisOf(content.max, axis) + excess * (1 - pv));
        }
    }
    return true;
}

// The result is the correction to add, zero on a disabled axis. With the view at 0..100 and
// content at 0..300, a delta of 20 leaves a gap at the start and gives -20. The small tolerance
// keeps rounding errors from waking the spring.
Vec2 ScrollView::offsetFor(Vec2 delta) const {
    Bounds view, cont;
    Vec2 offset;
    if (!bounds(view, cont)) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float mn = axisOf(cont.min, axis) + axisOf(delta, axis);
        const float mx = axisOf(cont.max, axis) + axisOf(delta, axis);
        const float minOffset = axisOf(view.min, axis) - mn;  // < 0: content starts past the view's start
        const float maxOffset = axisOf(view.max, axis) - mx;  // > 0: content ends before the view's end
        if (minOffset < -0.001f) setAxis(offset, axis, minOffset);
        else if (maxOffset > 0.001f) setAxis(offset, axis, maxOffset);
    }
    return offset;
}

Vec2 ScrollView::normalizedPosition() const {
    Bounds view, cont;
    Vec2 out;
    if (!bounds(view, cont)) return out;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = axisOf(cont.size(), axis) - axisOf(view.size(), axis);
        const float under = axisOf(view.min, axis) - axisOf(cont.min, axis);
        // With the view at 0..100 and content at -50..250, 200 is hidden and 50 lies before the
        // view, giving 0.25. An overstretched list reports values outside 0..1. When nothing is
        // hidden there is no range to divide by, so the result is just 0 or 1.
        setAxis(out, axis, hidden <= 0.001f ? (under > 0.001f ? 1.0f : 0.0f) : under / hidden);
    }
    return out;
}

void ScrollView::setNormalizedAxis(int axis, float value) {
    Node* c = content();
    Bounds view, cont;
    if (!c || !bounds(view, cont)) return;
    const float hidden = axisOf(cont.size(), axis) - axisOf(view.size(), axis);
    // Inverse of normalizedPosition: 0.25 with 200 hidden puts the content's start 50 before the
    // view's. The value is not clamped; onUpdate brings back a position past the ends.
    const float wantMin = axisOf(view.min, axis) - value * hidden;
    Vec2 pos = c->anchoredPosition;
    setAxis(pos, axis, axisOf(pos, axis) + wantMin - axisOf(cont.min, axis));
    setAxis(_velocity, axis, 0);
    setContentPosition(pos);
}

void ScrollView::setContentPosition(Vec2 p) {
    Node* c = content();
    if (!c) return;
    if (!horizontal) p.x = c->anchoredPosition.x;
    if (!vertical) p.y = c->anchoredPosition.y;
    // Listeners hear only of real changes, and only after the content has moved.
    if (p == c->anchoredPosition) return;
    c->anchoredPosition = p;
    if (onValueChanged) onValueChanged(normalizedPosition());
}

Vec2 ScrollView::pointerInContentSpace(Vec2 designPoint) const {
    Node* c = content();
    // Uses the parent's space because it stays put while the content moves under the finger.
    return c && c->parent() ? c->parent()->worldToLocal(designPoint) : designPoint;
}

// A finger laid on the list stops its fling at once, whether it then drags or only taps.
void ScrollView::onDragPress(PointerEvent&) {
    if (!_dragging) _velocity = {};
}

void ScrollView::onBeginDrag(PointerEvent& ev) {
    Node* c = content();
    if (!c) return;
    _dragging = true;
    _velocity = {};
    // onDrag works from these two starting points rather than from the last event, so rounding
    // does not add up over a long drag.
    _pointerStart = pointerInContentSpace(ev.position);
    _contentStart = c->anchoredPosition;
}

void ScrollView::onDrag(PointerEvent& ev) {
    Node* c = content();
    if (!_dragging || !c) return;
    Vec2 pos = _contentStart + (pointerInContentSpace(ev.position) - _pointerStart);
    const Vec2 offset = offsetFor(pos - c->anchoredPosition);
    // The content is first put back at its end, then the damped stretch is given back. Pulled 100
    // past the start of a 100 view, it ends up about 35 past it.
    pos = pos + offset;
    if (elastic) {
        Bounds view, cont;
        // The result needs no check: a non-zero offset means that offsetFor has already got the
        // bounds.
        bounds(view, cont);
        // Past an end the content follows the finger ever more reluctantly.
        if (offset.x != 0) pos.x -= rubberDelta(offset.x, view.size().x);
        if (offset.y != 0) pos.y -= rubberDelta(offset.y, view.size().y);
    }
    setContentPosition(pos);
}

// The speed measured during the drag is left in place and becomes the fling at the next update.
void ScrollView::onEndDrag(PointerEvent&) { _dragging = false; }

void ScrollView::onScroll(PointerEvent&, float wheelY) {
    Node* c = content();
    if (!c) return;
    Vec2 delta;
    // The wheel turned away from the user shows what is above (or, sideways, what is to the left).
    if (vertical) delta.y = -wheelY * wheelSensitivity;
    else if (horizontal) delta.x = wheelY * wheelSensitivity;
    _velocity = {};
    Vec2 pos = c->anchoredPosition + delta;
    pos = pos + offsetFor(pos - c->anchoredPosition);  // the wheel never overstretches
    setContentPosition(pos);
}

void ScrollView::onUpdate(float dt) {
    Node* c = content();
    if (!c || dt <= 0) return;
    const Vec2 offset = offsetFor({});
    if (!_dragging && (!(offset == Vec2{}) || !(_velocity == Vec2{}))) {
        Vec2 pos = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            if (!(axis == 0 ? horizontal : vertical)) {
                setAxis(_velocity, axis, 0);
                continue;
            }
            float v = axisOf(_velocity, axis);
            const float off = axisOf(offset, axis);
            // The spring starts with the fling's remaining speed, so a fast list runs a little
            // past its end before it returns.
            if (elastic && off != 0) {
                const float p = axisOf(pos, axis);
                setAxis(pos, axis, springTo(p, p + off, v, elasticity, dt));
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135, a speed of
                // 1000 is about 367 after half a second and 135 after a whole one, however many
                // frames that took.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                setAxis(pos, axis, axisOf(pos, axis) + v * dt);
            } else {
                v = 0;
            }
            setAxis(_velocity, axis, v);
        }
        if (!elastic) {
            const Vec2 clamp = offsetFor(pos - c->anchoredPosition);
            pos = pos + clamp;
            // Stopped by an end: no speed left on that axis.
            if (clamp.x != 0) _velocity.x = 0;
            if (clamp.y != 0) _velocity.y = 0;
        }
        setContentPosition(pos);
    }
    if (_dragging && inertia && _hasPrev) {
        const Vec2 now = (c->anchoredPosition - _prevPosition) * (1 / dt);
        // Blends in the newest speed, 16% of it in a 0.016 s frame and all of it from 0.1 s up. A
        // finger held still before the release therefore lets the speed fade, and the list does
        // not fling.
        _velocity = lerp(_velocity, now, std::min(1.0f, dt * 10));
    }
    // Recorded outside drags too, so that the first frame of a drag has a position to measure
    // from.
    _prevPosition = c->anchoredPosition;
    _hasPrev = true;
}

// Without this the list would resume its old fling, or still count as dragged, when shown again.
void ScrollView::onHidden() {
    _dragging = false;
    _velocity = {};
}

void ScrollView::readProps(const Props& props) {
    vertical = props.getBool("vertical", vertical);
    horizontal = props.getBool("horizontal", horizontal);
    inertia = props.getBool("inertia", inertia);
    // A rate above 1 would make a fling gain speed.
    decelerationRate = std::clamp(props.getFloat("decelerationRate", decelerationRate), 0.0f, 1.0f);
    elastic = props.getBool("elastic", elastic);
    elasticity = std::max(0.0f, props.getFloat("elasticity", elasticity));
    wheelSensitivity = props.getFloat("wheelSensitivity", wheelSensitivity);
    _contentPath = props.getString("content", _contentPath);
    _viewportPath = props.getString("viewport", _viewportPath);
    // The paths may have changed, so both nodes are looked up again. This also drops a node given
    // to setContent.
    _content = {};
    _viewport = {};
}

}  // namespace eng
