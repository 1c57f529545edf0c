#pragma once
// Offered before a low-score reply is sent: take it back for a rewarded video, or send it.
// The take-back offer counts down on its button.
#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng { class Node; }

class ChatAgain : public fw::IView {
public:
    static constexpr int kCountdownText = 64;
    static constexpr int kTooLateText = 126;

    eng::Weak<eng::Node> btnRecall, btnText, btnCancle;
    int time = 10;
    int role_id = 0;
    int talk_id = 0;
    fw::Callback _record;

    void Init(const fw::Args& list) override;
    void onFirstShown() override;
    void readProps(const eng::Props& props) override;
    const eng::FieldTable* fields() const override;

    void CountDown();
    void OnClickRecall(eng::Node*);
    void OnClickCancle(eng::Node*);

private:
    void showTime();
};
