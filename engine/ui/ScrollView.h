#pragma once
// A scrolling area: the viewport (this node unless "viewport" names a child, usually with a
// rect mask) shows a part of the content node, which the finger drags, the wheel moves and
// inertia carries on after a drag's release (not after the wheel) until a new touch stops it.
// Ends are clamped or elastic (rubber band, springs back).
//
// normalizedPosition: x 0 = left end, 1 = right end; y 1 = top, 0 = bottom. Content smaller
// than the viewport counts as filling it, around its pivot.
//
// Template values: vertical, horizontal, inertia, decelerationRate (velocity kept per second),
// elastic, elasticity (spring time in seconds), content and viewport (child paths),
// wheelSensitivity (design units per wheel notch).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace eng {

class ScrollView : public Component {
public:
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    float decelerationRate = 0.135f;
    bool elastic = true;
    float elasticity = 0.1f;
    float wheelSensitivity = 40;
    // Called with the normalized position whenever the scroll view moves its content.
    std::function<void(Vec2)> onValueChanged;

    Node* content() const;
    void setContent(Node* n);
    Node* viewport() const;

    Vec2 normalizedPosition() const;
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setVerticalNormalizedPosition(float v) { setNormalizedAxis(1, v); }
    void setHorizontalNormalizedPosition(float v) { setNormalizedAxis(0, v); }

    Vec2 velocity() const { return _velocity; }
    void setVelocity(Vec2 v) { _velocity = v; }
    void stopMovement() { _velocity = {}; }
    bool dragging() const { return _dragging; }

    // The whole viewport takes drags, also where the content shows no picture.
    bool catchesPointer() const override { return true; }
    unsigned pointerMask() const override { return PDrag | PScroll; }
    void onDragPress(PointerEvent& ev) override;
    void onBeginDrag(PointerEvent& ev) override;
    void onDrag(PointerEvent& ev) override;
    void onEndDrag(PointerEvent& ev) override;
    void onScroll(PointerEvent& ev, float wheelY) override;
    void onUpdate(float dt) override;
    void onHidden() override;
    void readProps(const Props& props) override;

private:
    struct Bounds { Vec2 min, max; Vec2 size() const { return max - min; } };
    // Both in the space of the content's parent, where anchored positions move.
    bool bounds(Bounds& view, Bounds& content) const;
    Vec2 offsetFor(Vec2 delta) const;  // how far the content would be past its ends after moving by delta
    void setNormalizedAxis(int axis, float v);
    void setContentPosition(Vec2 p);
    Vec2 pointerInContentSpace(Vec2 designPoint) const;

    mutable Weak<Node> _content, _viewport;
    std::string _contentPath, _viewportPath;
    Vec2 _velocity;
    Vec2 _pointerStart, _contentStart, _prevPosition;
    bool _dragging = false;
    bool _hasPrev = false;
};

}  // namespace eng
