#pragma once
// Clips the drawing of its node's subtree to the node's rect (its axis-aligned bounds when
// rotated).
#include "engine/core/Component.h"

namespace eng {

class RectMask : public Component {
public:
    bool masksChildren() const override { return true; }
    void draw(Renderer& r, const Affine& world, float alpha) override;
    void drawAfterChildren(Renderer& r) override;
    // Bounds of the node's rect in design units under `world`.
    Rect worldRect(const Affine& world) const;

private:
    bool _pushed = false;  // pop only what was pushed
};

}  // namespace eng
