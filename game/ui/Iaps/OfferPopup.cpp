/*
 * Wires the two buttons of an offer popup on its first show and greys the offer button. A tap on
 * the offer shows the toast first and then calls the virtual OnClickGet, so a derived popup adds
 * its own action without wiring a button.
 */
#include "game/ui/Iaps/OfferPopup.h"

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/Listener.h"
#include "framework/views/ViewMgr.h"
#include "game/mgr/TextIds.h"
#include "game/mgr/TextStrUtils.h"
#include "game/ui/common/PopupButtons.h"

const eng::FieldTable* OfferPopup::fields() const {
    static const eng::Fields<OfferPopup> table{
        {"btnClose", &OfferPopup::btnClose},
        {"btnGet", &OfferPopup::btnGet},
    };
    return &table;
}

void OfferPopup::onFirstShown() {
    bindPopupButton(btnClose.get(), fw::Listener::fromLambda(this, [this](eng::Node*) { CloseView(); }));
    bindPopupButton(btnGet.get(), fw::Listener::fromLambda(this, [this](eng::Node* n) {
        // There is no store in this version: a tap says so, then does what the offer itself does.
        if (auto* vm = fw::ViewMgr::Instance()) vm->ShowToast(fw::Args{TextStrUtils::GetString(TextIds::notSoldHere)});
        OnClickGet(n);
    }));
    // Only the look changes: the button keeps its listener, because a tap still has to show the
    // toast.
    showNotSold();
}

void OfferPopup::showNotSold() {
    eng::Node* button = btnGet.get();
    if (!button) return;
    if (auto* image = button->getComponent<eng::Image>()) image->color = kNotSoldTint;
    // Direct children alone are recoloured; a label nested deeper keeps its own colour.
    for (int i = 0; i < button->childCount(); ++i)
        if (auto* label = button->child(i)->getComponent<eng::Text>()) label->color = kNotSoldLabel;
}
