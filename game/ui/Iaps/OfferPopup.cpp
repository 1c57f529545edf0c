#include "game/ui/Iaps/OfferPopup.h"

#include "engine/core/Fields.h"
#include "framework/events/Listener.h"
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
    bindPopupButton(btnGet.get(), fw::Listener::fromLambda(this, [this](eng::Node* n) { OnClickGet(n); }));
}
