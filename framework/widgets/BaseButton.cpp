/*
 * Handles a button's clicks, hover events and press animation. A click plays the sound, starts the
 * scaling, runs the OnClick handlers and then the shared onAnyClick hook, unless dragBlocksClicks
 * stops it at the start.
 */
#include "framework/widgets/BaseButton.h"

#include "engine/assets/Props.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/SFXMgr.h"

namespace fw {

void UIEventList::remove(const UIEventProxy& h) {
    for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it)
        if (*it == h) {
            // Searching from the back removes the handler added last among equals. An erase needs
            // a forward iterator, and the base of the next reverse position points at this same
            // element.
            _handlers.erase(std::next(it).base());
            return;
        }
}

void UIEventList::invoke(eng::Node* n) const {
    // Copy: a handler may add or remove handlers.
    const auto list = _handlers;
    for (const auto& h : list) h(n);
}

void BaseButton::AddEvent(UIEventProxy handler) {
    // Replaces only the handler set by the previous AddEvent; those added to OnClick directly
    // stay.
    if (tmpProxy) OnClick.remove(tmpProxy);
    tmpProxy = handler;
    OnClick.add(std::move(handler));
}

void BaseButton::click() {
    if (dragBlocksClicks) return;
    if (_sound)
        if (SFXMgr* sfx = SFXMgr::Instance()) sfx->ButtonClickEffect();
    eng::Node* n = node();
    if (_ani) {
        // The second half starts 0.1 seconds later, when the button may be gone.
        eng::Weak<BaseButton> self(this);
        eng::Tweens::scaleTo(n, 1.05f, 0.1f)->onComplete([self] {
            if (BaseButton* b = self.get(); b && !b->isDestroy) eng::Tweens::scaleTo(b->node(), 1.0f, 0.1f);
        });
    }
    OnClick.invoke(n);
    // After the handlers, even when one of them destroyed the button (that waits for the
    // end of the frame).
    if (onAnyClick) onAnyClick();
}

void BaseButton::onPointerEnter(eng::PointerEvent&) { OnMouseEnter.invoke(node()); }
void BaseButton::onPointerExit(eng::PointerEvent&) { OnMouseExit.invoke(node()); }

void BaseButton::onDestroyed() {
    isDestroy = true;
    eng::Tweens::killTweensOf(node());
}

void BaseButton::readProps(const eng::Props& p) {
    // "_ani" wins over "ani", and with neither the current value stays.
    _ani = p.getBool("_ani", p.getBool("ani", _ani));
    _sound = p.getBool("_sound", p.getBool("sound", _sound));
}

}  // namespace fw
