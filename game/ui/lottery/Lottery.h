#pragma once
// The gold wheel: six segments of gold and two backgrounds, one free spin after each reset of
// its count and an advertisement for every later one, and four chests that pay extra gold when
// the count reaches 4, 7, 10 and 13. A spin and a chest are stored when tapped
// (game/datas/LotteryPrizes.h); the wheel then turns to what was drawn and shows it.
#include "engine/core/Weak.h"
#include "framework/views/IView.h"
#include "game/ui/lottery/WheelTurn.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

class Lottery : public fw::IView {
public:
    static constexpr int kCountText = 3;  // "已抽次数：{0}"

    eng::Weak<eng::Node> btnClose, btnStart, adIcon, wheelTransform, rewardLayout;
    eng::Weak<eng::Text> timesLbl;

    bool canShow = false;

    void Init(const fw::Args& list) override;
    void onFirstShown() override;
    const eng::FieldTable* fields() const override;

    void InitViews();
    void RefreshRewards();
    void OnClickStart(eng::Node*);
    void OnClickClose(eng::Node*);
    void OnClickReward(eng::Node* item);
    bool spinning() const { return _turn.running(); }

private:
    void Spin();
    eng::Node* milestoneItem(int index) const;

    lottery::WheelTurn _turn;
};
