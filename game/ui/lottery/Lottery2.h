#pragma once
// The coin wheel of the palace: coins, a multiplier for the next coin prize, and the two palace
// animals. The first spin ever is free, every later one costs an advertisement (the start knob
// shows its mark); the multiplier lives only while the wheel is open and shows under the wheel
// while it waits. Opened because the palace's coins ran short, it says how many are missing.
#include "engine/core/Weak.h"
#include "framework/views/IView.h"
#include "game/ui/lottery/WheelTurn.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

class Lottery2 : public fw::IView {
public:
    static constexpr int kTimesText = 322;     // "下次铜钱 ×{0}"
    static constexpr int kShortText = 323;     // coins short by {0}

    eng::Weak<eng::Node> closeBtn, btnStart, wheelTransform, adIcon, timesNode, shortNode;
    eng::Weak<eng::Text> timesLbl, shortLbl;

    bool canShow = false;
    int coinsShort = 0;  // what the palace lacked when it opened the wheel (0: opened to play)
    int times = 1;       // the multiplier of the next coin prize

    void Init(const fw::Args& list) override;
    void onFirstShown() override;
    const eng::FieldTable* fields() const override;

    void OnClickStart(eng::Node*);
    void OnClickClose(eng::Node*);
    bool spinning() const { return _turn.running(); }

private:
    void Spin();
    void AtRest(const lottery::Prize& p);
    void Refresh();

    lottery::WheelTurn _turn;
};
