/*
 * Follows an item from press to drop. remember() stores the start position and the surface that
 * pointer pixels are converted into; onPointerDown fixes the offset, onDrag applies it, and
 * onPointerUp puts the item back and then tests for a hit. Both the offset and the drag go through
 * canvasPoint, so they share one coordinate space.
 */
#include "game/ui/levels/DragObject.h"

#include "engine/core/Canvas.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "framework/events/ObserverMgr.h"
#include "framework/analytics/FBUtils.h"
#include "game/config/Events.h"
#include "game/datas/CaseRules.h"
#include "game/mgr/UserSaveUtil.h"

const eng::FieldTable* DragObject::fields() const {
    static const eng::Fields<DragObject> table{
        {"targetRect", &DragObject::targetRect},
    };
    return &table;
}

void DragObject::onCreated() { remember(); }

// The template fills the position after the component is added, so the start is taken again
// on the first frame (once only: a later frame may find the item mid-drag).
void DragObject::onFirstShown() {
    _remembered = false;
    remember();
}

void DragObject::remember() {
    eng::Node* n = node();
    if (!n || _remembered) return;
    _remembered = true;
    itemRect = eng::Weak<eng::Node>(n);
    originalPosition = n->anchoredPosition;
    eng::Node* root = nullptr;
    // The walk does not stop at the first canvas but goes on to the top, so root ends as the
    // outermost one.
    for (eng::Node* p = n->parent(); p; p = p->parent())
        if (p->getComponent<eng::Canvas>()) root = p;
    canvas = eng::Weak<eng::Node>(root);
}

eng::Vec2 DragObject::canvasPoint(eng::Vec2 screenPixel) const {
    return eng::Input::screenToLocal(canvas.get(), screenPixel);
}

void DragObject::onPointerDown(eng::PointerEvent& ev) {
    eng::Node* n = node();
    n->localScale = {kPressScale, kPressScale, kPressScale};
    // An item at x 100 pressed at 130 gives -30; with the pointer at 200 the item then sits at
    // 170.
    offset = n->anchoredPosition - canvasPoint(ev.screenPos);
}

void DragObject::onDrag(eng::PointerEvent& ev) { node()->anchoredPosition = canvasPoint(ev.screenPos) + offset; }

void DragObject::onPointerUp(eng::PointerEvent& ev) {
    eng::Node* n = node();
    n->anchoredPosition = originalPosition;
    n->localScale = {1, 1, 1};
    eng::Node* target = targetRect.get();
    // The pointer decides the hit, not the item's rectangle, which is already back at its start.
    if (!target || !eng::Input::containsScreenPoint(target, ev.screenPos)) return;
    n->setActive(false);
    const std::string name = n->name();
    if (auto* bus = fw::ObserverMgr::Instance()) bus->DispatchEvent(events::RectangleContains{name});
    const int caseLv = UserSaveUtil::Instance() ? UserSaveUtil::Instance()->caseLv : 0;
    fw::FBUtils::LotEvent(cases::selectEventName(caseLv, name), false);
}
