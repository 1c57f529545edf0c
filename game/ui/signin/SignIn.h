#pragma once
// The welcome calendar of the first five days: each reached day's gold can be claimed, missed
// days stay claimable, and one press takes every claimable gift at once.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "framework/views/IView.h"
#include "game/datas/RewardRules.h"

namespace eng {
class Node;
}

class SignIn : public fw::IView {
public:
    static constexpr int kClaimedText = 14;
    static constexpr int kClaimableText = 15;
    static constexpr int kNothingText = 16;
    static constexpr int kDayText = 147;  // "第{0}天"

    eng::Weak<eng::Node> btnClose, btnGet;
    std::vector<eng::Weak<eng::Node>> items;  // the five day cards, in day order

    std::array<int, 5> rewards = rewards::kSignInGold;
    int dayCount = 0;
    std::vector<int> canSign;

    void InitViews();
    void BindEvent();
    void OnClickGet(eng::Node*);
    void OnClickClose(eng::Node*);

    void onFirstShown() override;
    const eng::FieldTable* fields() const override;
};
