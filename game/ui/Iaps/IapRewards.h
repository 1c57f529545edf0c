#pragma once
// The contents of an offer pack, with a confirmation button that closes it.
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng {
class Node;
}

class IapRewards : public fw::IView {
public:
    eng::Weak<eng::Node> btnOk;
    std::vector<eng::Weak<eng::Node>> items;

    void onFirstShown() override;
    const eng::FieldTable* fields() const override;
};
