#pragma once
// The gold wheel: six segments of gold and two backgrounds, one free spin after each reset of
// its count and an advertisement for every later one, and four chests that pay extra gold when
// the count reaches 4, 7, 10 and 13.
#include <memory>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/tween/ValueTween.h"
#include "framework/views/IView.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

enum class LotteryState { Stop = 0, Running = 1 };

class Lottery : public fw::IView {
public:
    static constexpr int kCountText = 3;  // "今日已转{0}次"

    eng::Weak<eng::Node> btnClose, btnStart, adIcon, wheelTransform, rewardLayout;
    eng::Weak<eng::Text> timesLbl;

    LotteryState _state = LotteryState::Stop;
    bool canShow = false;
    std::shared_ptr<eng::FloatTween> tweener;
    int _segment = -1;  // the segment of the running spin

    void Init(const fw::Args& list) override;
    void onFirstShown() override;
    const eng::FieldTable* fields() const override;

    void InitViews();
    void RefreshRewards();
    void OnClickStart(eng::Node*);
    void OnClickClose(eng::Node*);
    void OnClickReward(eng::Node* item);

private:
    void SpinWheel();
    void PayPrize(int segment);
    eng::Node* milestoneItem(int index) const;
};
