#pragma once
// The reward of a palace story step: coins and gold already paid with the step (the record holds
// them before the popup opens); confirming rebuilds the palace's task list and the top bar flies
// the gold in.
#include <string>

#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng {
class Node;
}

class UIGuideReward : public fw::IView {
public:
    eng::Weak<eng::Node> confirmBtn, coinlabel, goldlabel;
    int _coin = 0;
    int _gold = 0;

    void Init(const fw::Args& list) override;
    void OnClickConfirm(eng::Node*);

    void onFirstShown() override;
    const eng::FieldTable* fields() const override;

private:
    bool _confirmed = false;
};
