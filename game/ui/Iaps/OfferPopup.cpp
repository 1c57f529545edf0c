#include "game/ui/Iaps/OfferPopup.h"

#include "framework/base/Listener.h"
#include "game/ui/common/PopupButtons.h"

void OfferPopup::bindField(const std::string& field, eng::Node* target) {
    if (field == "btnClose") btnClose = eng::Weak<eng::Node>(target);
    else if (field == "btnGet") btnGet = eng::Weak<eng::Node>(target);
}

void OfferPopup::onFirstShown() {
    bindPopupButton(btnClose.get(), fw::Listener::fromLambda(this, [this](eng::Node*) { CloseView(); }));
    bindPopupButton(btnGet.get(), fw::Listener::fromLambda(this, [this](eng::Node* n) { OnClickGet(n); }));
}
