/*
 * On first show, reads the screen size from a canvas node and resizes its own node when that
 * screen is taller than kTallScreen.
 */
#include "game/ui/home/widgets/BgAdapter.h"

#include "engine/core/Canvas.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "framework/views/IUtils.h"

eng::Vec2 BgAdapter::adaptedSize(eng::Vec2 size, float screenHeight) {
    if (screenHeight <= kTallScreen) return size;
    // A 750 x 1600 background on a 2000-unit screen becomes 2000 * 750 / 1600 = 937.5 wide and
    // 2000 tall; the divisor is kTallScreen, not the node's own height.
    return {screenHeight * size.x / kTallScreen, screenHeight};
}

const eng::FieldTable* BgAdapter::fields() const {
    static const eng::Fields<BgAdapter> table{
        {"_canvas", &BgAdapter::_canvas, eng::FieldTable::Need::Optional},  // else the nearest canvas above
    };
    return &table;
}

void BgAdapter::adapt() {
    eng::Node* n = node();
    if (!n) return;
    const eng::Node* canvasNode = _canvas.get();
    if (!canvasNode)
        if (auto* scaler = n->getComponentInParent<eng::CanvasScaler>()) canvasNode = scaler->node();
    const eng::Vec2 screen = fw::IUtils::GetScreen(canvasNode);
    const eng::Vec2 size = n->size();
    const eng::Vec2 want = adaptedSize(size, screen.y);
    if (want.x != size.x || want.y != size.y) n->setSize(want);
}
