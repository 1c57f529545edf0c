#pragma once
// An offer popup of the home page or the palace: a close button and an offer button. Nothing is
// sold in this version: the offer button is greyed, a note under it (the template's) and a toast
// on a tap say so, and the tap still does what the popup's own offer does.
#include <string>

#include "engine/core/Math.h"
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

    // The greyed offer button.
    static constexpr eng::Color kNotSoldTint{0.8f, 0.8f, 0.8f, 0.4f};
    static constexpr eng::Color kNotSoldLabel{0.42f, 0.4f, 0.4f, 1.0f};

protected:
    virtual void OnClickGet(eng::Node*) {}

private:
    void showNotSold();
};
