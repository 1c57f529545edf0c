/*
 * Turns the node's rect into an axis-aligned clip that draw pushes and drawAfterChildren pops, so
 * the two calls have to enclose the drawing of the subtree.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"

namespace eng {

Rect RectMask::worldRect(const Affine& world) const {
    if (!node()) return {};
    const Rect l = node()->localRect();
    const Vec2 c[4] = {world.apply({l.x, l.y}), world.apply({l.xMax(), l.y}), world.apply({l.xMax(), l.yMax()}),
                       world.apply({l.x, l.yMax()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void RectMask::draw(Renderer& r, const Affine& world, float) {
    r.pushClip(worldRect(world));
    _pushed = true;
}

void RectMask::drawAfterChildren(Renderer& r) {
    // Without a preceding draw there is no clip of this mask to pop, and popping would unbalance
    // the renderer's clips.
    if (!_pushed) return;
    r.popClip();
    _pushed = false;
}

}  // namespace eng
