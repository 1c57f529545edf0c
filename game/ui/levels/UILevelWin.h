#pragma once
// A case solved: close (back to the list) or go on to the next case, which a locked case
// opens only after a rewarded video. The last case has no next button.
#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng {
class Node;
}

class UILevelWin : public fw::IView {
public:
    eng::Weak<eng::Node> btnClose, btnNext;
    fw::Callback _action;  // closes the level that opened this view

    void OnClickClose(eng::Node*);
    void OnClickNext(eng::Node*);

    void Init(const fw::Args& list) override;
    void onFirstShown() override;
    const eng::FieldTable* fields() const override;

private:
    void GoToNextCase(bool unlock);
};
