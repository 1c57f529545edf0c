#include "game/ui/palace/PalaceMapDrag.h"

#include "engine/core/Canvas.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "framework/views/IUtils.h"
#include "game/datas/PalaceRules.h"

void PalaceMapDrag::computePalaceLimits() {
    computeLimits();  // finds the canvas
    eng::Node* n = node();
    if (!n) return;
    const eng::Vec2 size = n->size();
    const eng::Vec2 screen = fw::IUtils::GetScreen(canvas.get());
    const palace::Point lo = palace::clampMap({-1e9f, -1e9f}, {size.x, size.y}, {screen.x, screen.y});
    const palace::Point hi = palace::clampMap({1e9f, 1e9f}, {size.x, size.y}, {screen.x, screen.y});
    _MIN_X = lo.x;
    _MAX_X = hi.x;
    _MIN_Y = lo.y;
    _MAX_Y = hi.y;
}

void PalaceMapDrag::onBeginDrag(eng::PointerEvent& ev) {
    computePalaceLimits();
    // The press may have gone to a piece's button rather than to the map: take the grab point
    // from where the finger went down.
    offset = node()->anchoredPosition - ev.pressPosition;
    DragMap::onBeginDrag(ev);
}

const eng::FieldTable* PalaceMapDrag::fields() const {
    static const eng::Fields<PalaceMapDrag> table{};
    return &table;
}
