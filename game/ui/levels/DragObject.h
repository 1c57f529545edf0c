#pragma once
// An item of a level's item bar that the player drags onto the scene. Let go inside the drop
// target, the item hides and the level hears RectangleContains with the item's name; let go
// anywhere else, it goes back to where it started and can be dragged again.
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace eng {
class Node;
}

class DragObject : public eng::Component {
public:
    static constexpr float kPressScale = 1.2f;

    eng::Weak<eng::Node> targetRect;  // the drop target (from the template)
    eng::Weak<eng::Node> itemRect;    // the item's own node
    eng::Vec2 originalPosition;       // anchored position when the item was made
    eng::Vec2 offset;                 // item position minus the pointer's point at the press
    eng::Weak<eng::Node> canvas;      // the root drawing surface above the item

    // The pointer's screen pixel as a point in the drawing surface's rectangle.
    eng::Vec2 canvasPoint(eng::Vec2 screenPixel) const;

    void onCreated() override;
    void onFirstShown() override;
    bool catchesPointer() const override { return true; }
    unsigned pointerMask() const override { return PDown | PUp | PDrag; }
    void onPointerDown(eng::PointerEvent& ev) override;
    void onDrag(eng::PointerEvent& ev) override;
    void onPointerUp(eng::PointerEvent& ev) override;
    const eng::FieldTable* fields() const override;

private:
    void remember();
    bool _remembered = false;
};
