#pragma once
// Receives the native side's answer to a rewarded video. The game's AdHandler component is
// one; the Android platform leaves the pending callback here before asking for a video.
#include <string>

#include "engine/core/Component.h"
#include "framework/ads/BasePlatform.h"

namespace fw {

class RewardReceiver : public eng::Component {
public:
    // The live receiver: the latest one created, cleared when it is destroyed.
    static inline RewardReceiver* Instance = nullptr;

    // The callback of the latest rewarded video; kept after an answer.
    BasePlatform::RewardCallback callback;

    RewardReceiver() { Instance = this; }
    ~RewardReceiver() override;
    void onDestroyed() override;

    // code "true": the reward is earned; anything else: it is not. No stored callback: ignored.
    void OnVideoReward(const std::string& code);
};

}  // namespace fw
