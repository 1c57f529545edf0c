#pragma once
// A case lost: close (back to the list) or play the same case again from its beginning.
#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng {
class Node;
}

class UILevelLose : public fw::IView {
public:
    eng::Weak<eng::Node> btnClose, btnAgain;
    fw::Callback _action;  // closes the level that opened this view

    void OnClickClose(eng::Node*);
    void OnClickAgain(eng::Node*);

    void Init(const fw::Args& list) override;
    void onFirstShown() override;
    const eng::FieldTable* fields() const override;
};
