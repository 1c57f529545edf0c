#pragma once
// Too little gold for a paid action: the player may close, or go to the gold wheel.
#include <string>

#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng {
class Node;
}

class NotEnoughCash : public fw::IView {
public:
    eng::Weak<eng::Node> btnClose, btnGetGold;

    void OnClickGetGold(eng::Node*);
    void onFirstShown() override;
    const eng::FieldTable* fields() const override;
};
