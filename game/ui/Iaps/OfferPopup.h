#pragma once
// An offer popup of the home page or the palace: a close button and an offer button. What the
// offer button does is the popup's own (the purchases are not sold in this edition).
#include <string>

#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng {
class Node;
}

class OfferPopup : public fw::IView {
public:
    eng::Weak<eng::Node> btnClose, btnGet;

    void onFirstShown() override;
    const eng::FieldTable* fields() const override;

protected:
    virtual void OnClickGet(eng::Node*) {}
};
