#pragma once
// A lost talk: leave it lost, or start it again for a rewarded video or 5 gold.
#include "engine/core/Weak.h"
#include "framework/views/IView.h"
#include "game/datas/RewardRules.h"

namespace eng { class Node; }

class ChatFail : public fw::IView {
public:
    static constexpr int kRetryCost = rewards::kRetryCost;
    static constexpr int kNoGoldText = 21;

    eng::Weak<eng::Node> buttonClose, buttonVideo, buttonGold;
    int role_id = 0;
    int talk_id = 0;

    void Init(const fw::Args& list) override;
    void onFirstShown() override;
    const eng::FieldTable* fields() const override;

    void Retry();
    void OnClickClose(eng::Node*);
    void OnClickVideo(eng::Node*);
    void OnClickGold(eng::Node*);
};
