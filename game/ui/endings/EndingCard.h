#pragma once
// The card of one ending: its picture, its name and its few lines. Opened when a talk reaches
// the ending, and again from the endings collection.
#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng { class Node; }

class EndingCard : public fw::IView {
public:
    eng::Weak<eng::Node> title, picture, text, btnClose;
    int _ending = 0;

    void Init(const fw::Args& list) override;
    void onFirstShown() override;
    const eng::FieldTable* fields() const override;
    void OnClickClose(eng::Node*);
};
