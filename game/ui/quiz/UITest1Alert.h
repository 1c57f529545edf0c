#pragma once
// Asks for a rewarded video before the first test's result; once it is watched, the result
// is shown behind the closing alert.
#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng {
class Node;
}

class UITest1Alert : public fw::IView {
public:
    eng::Weak<eng::Node> btnClose, btnGet;
    fw::Callback action;  // runs once the video has been watched

    void OnClickGet(eng::Node*);

    void Init(const fw::Args& list) override;
    void onFirstShown() override;
    const eng::FieldTable* fields() const override;
};
