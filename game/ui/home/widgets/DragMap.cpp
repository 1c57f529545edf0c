/*
 * computeLimits works out at first show how far the node may move; a later change of map or screen
 * size needs another call. A press stores the gap between node and pointer in offset, and a drag
 * adds it to the pointer's position and clamps the result to those limits.
 */
#include "game/ui/home/widgets/DragMap.h"

#include <algorithm>

#include "engine/core/Canvas.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "framework/views/IUtils.h"
#include "game/ui/common/IGameGlobal.h"

DragMap::Limits DragMap::limitsFor(eng::Vec2 mapSize, eng::Vec2 screen) {
    Limits l;
    l.maxX = mapSize.x / 2 - screen.x / 2 - 1;
    l.minX = screen.x / 2 - mapSize.x / 2 + 1;
    // The Y range is not symmetric: a 2000-unit-tall map on a 1600 screen runs from 800 - 1000 +
    // 117 = -83 to 1000 - 800 + 115 = 315.
    l.maxY = mapSize.y / 2 - screen.y / 2 + 115;
    l.minY = screen.y / 2 - mapSize.y / 2 + 117;
    return l;
}

eng::Vec2 DragMap::clampToLimits(eng::Vec2 p, const Limits& l) {
    p.y = std::max(std::min(p.y, l.maxY), l.minY);
    // A 750-wide map on a 750 screen has maxX -1 and minX 1; the minimum, applied last, wins and x
    // is 1.
    p.x = std::max(std::min(p.x, l.maxX), l.minX);
    return p;
}

const eng::FieldTable* DragMap::fields() const {
    static const eng::Fields<DragMap> table{
        {"canvas", &DragMap::canvas},
    };
    return &table;
}

void DragMap::computeLimits() {
    eng::Node* n = node();
    if (!n) return;
    mapRect = eng::Weak<eng::Node>(n);
    if (!canvas.get())
        if (auto* scaler = n->getComponentInParent<eng::CanvasScaler>()) canvas = eng::Weak<eng::Node>(scaler->node());
    const Limits l = limitsFor(n->size(), fw::IUtils::GetScreen(canvas.get()));
    _MIN_X = l.minX;
    _MAX_X = l.maxX;
    _MIN_Y = l.minY;
    _MAX_Y = l.maxY;
}

void DragMap::onPointerDown(eng::PointerEvent& ev) {
    // The event's position is already in canvas units; the offset keeps the grab point under the finger.
    tmp = ev.position;
    offset = node()->anchoredPosition - tmp;
    isMoved = false;
}

void DragMap::onBeginDrag(eng::PointerEvent&) { IGameGlobal::isDrag = true; }

void DragMap::onDrag(eng::PointerEvent& ev) {
    isMoved = true;
    tmp = ev.position;
    node()->anchoredPosition = clampToLimits(tmp + offset, Limits{_MIN_X, _MAX_X, _MIN_Y, _MAX_Y});
}

void DragMap::onEndDrag(eng::PointerEvent&) { IGameGlobal::isDrag = false; }

void DragMap::onDestroyed() {
    // A map destroyed mid-drag must not leave every button deaf.
    IGameGlobal::isDrag = false;
}
