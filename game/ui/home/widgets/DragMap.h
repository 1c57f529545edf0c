#pragma once
// A map larger than the screen that the finger drags, held inside its edges. While a drag is
// under way IGameGlobal::isDrag is set, so the buttons on the map do not click under the finger.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace eng {
class Node;
}

class DragMap : public eng::Component {
public:
    struct Limits {
        float minX = 0, maxX = 0, minY = 0, maxY = 0;
    };
    // The anchored-position limits of a map of `mapSize` on a screen of `screen` units. The map
    // sits a little above centre (the bottom bar covers the lower edge).
    static Limits limitsFor(eng::Vec2 mapSize, eng::Vec2 screen);
    // Y to at most maxY then at least minY, then x likewise: a map smaller than the screen sits
    // at the minimum.
    static eng::Vec2 clampToLimits(eng::Vec2 p, const Limits& l);

    eng::Weak<eng::Node> mapRect;  // own node
    eng::Vec2 tmp, offset;
    eng::Weak<eng::Node> canvas;
    float _MIN_X = 0, _MAX_X = 0, _MIN_Y = 0, _MAX_Y = 0;
    bool isMoved = false;

    void computeLimits();

    void onFirstShown() override { computeLimits(); }
    void onDestroyed() override;
    bool catchesPointer() const override { return true; }
    unsigned pointerMask() const override { return PDown | PDrag; }
    void onPointerDown(eng::PointerEvent& ev) override;
    void onBeginDrag(eng::PointerEvent& ev) override;
    void onDrag(eng::PointerEvent& ev) override;
    void onEndDrag(eng::PointerEvent& ev) override;
    const eng::FieldTable* fields() const override;
};
