#pragma once
// The list of the five cases: case 1 is free, the others open after a rewarded video. A case
// opens its level over the list, which stays underneath and redraws on RefreshCaseSelect.
#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng {
class Node;
}

class UICaseSelect : public fw::IView {
public:
    eng::Weak<eng::Node> closeBtn, layout;

    void BuildList();
    void OnClickCase(int n);
    void OnClickClose(eng::Node*);

    void onFirstShown() override;
    const eng::FieldTable* fields() const override;

private:
    void EnterCase(int n);
};
