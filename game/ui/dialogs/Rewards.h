#pragma once
// The palace's reward after the eighth line of a talk: for a rewarded video, the three garden
// maps not owned yet and 12 gold.
#include "engine/core/Weak.h"
#include "framework/views/IView.h"
#include "game/datas/RewardRules.h"

namespace eng { class Node; }

class Rewards : public fw::IView {
public:
    static constexpr int kMaps[3] = {14, 15, 16};
    static constexpr int kGold = rewards::kRewardsOfferGold;

    eng::Weak<eng::Node> btnClose, btnOk, btnCancel;

    void onFirstShown() override;
    const eng::FieldTable* fields() const override;
    // What the watched video grants.
    static void Grant();

    void OnClickClose(eng::Node*);
    void OnClickOk(eng::Node*);
};
