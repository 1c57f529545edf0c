#pragma once
// The coin wheel of the palace: coins, a multiplier for the next coin prize, and the two palace
// animals. The first spin ever is free, every later one costs an advertisement; the multiplier
// lives only while the wheel is open.
#include <memory>

#include "engine/core/Weak.h"
#include "engine/tween/ValueTween.h"
#include "framework/views/IView.h"
#include "game/ui/lottery/Lottery.h"

namespace eng {
class Node;
}

class Lottery2 : public fw::IView {
public:
    eng::Weak<eng::Node> closeBtn, btnStart, wheelTransform;

    LotteryState _state = LotteryState::Stop;
    bool canShow = false;
    int times = 1;  // the multiplier of the next coin prize
    std::shared_ptr<eng::FloatTween> tweener;
    int _segment = -1;

    void Init(const fw::Args& list) override;
    void onFirstShown() override;
    const eng::FieldTable* fields() const override;

    void OnClickStart(eng::Node*);
    void OnClickClose(eng::Node*);

private:
    void SpinWheel();
    void PayPrize(int segment);
};
