#pragma once
// The reward of a palace story step: coins and gold, paid when the player confirms; the palace
// scene then rebuilds its task list and the top bar flies the gold in.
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
    bool _paid = false;
};
