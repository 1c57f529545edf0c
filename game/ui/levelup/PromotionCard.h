#pragma once
// The card of a rank: its title and figure. After a new rank the figure is veiled and the
// player taps the veil away to claim 10 gold (20 after a rewarded video); opened for a rank of
// the collection it is only shown.
#include <string>

#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng { class Node; }

class PromotionCard : public fw::IView {
public:
    static constexpr int kGold = 10;
    static constexpr int kDoubleGold = 20;
    static constexpr float kRefillInterval = 0.2f;
    static constexpr float kRefill = 0.02f;
    static constexpr float kTap = 0.05f;
    static constexpr float kRevealDelay = 0.2f;

    eng::Weak<eng::Node> title, btnClose, role, doublelinqubtn, simplegetbtn, clickShow, oleProgress;
    int _level = 1;
    std::string _roleTitle;
    bool _hasButton = false;
    float _progress = 1;

    void Init(const fw::Args& list) override;
    void onFirstShown() override;
    void BeforeClose() override;
    const eng::FieldTable* fields() const override;

    void Refill();
    void RevealButtons();
    // True once the veil is gone (the claim buttons come 0.2 s later).
    bool isWon() const { return _won; }

    void OnClickShow(eng::Node*);
    void OnClickClose(eng::Node*);
    void OnClickGet(eng::Node*);
    void OnClickDouble(eng::Node*);

private:
    void setFill(float amount);
    void claim(int gold);
    void stopRefill();
    bool _won = false;
    bool _claimed = false;
};
