#pragma once
// The window build's stand-in for an advertisement network: each video or interstitial shows
// a full-screen "广告" screen with a 5-second countdown and a close button. Closing a rewarded
// video before the countdown has ended gives no reward; after it, the reward.
#include "framework/ads/BasePlatform.h"

namespace eng { class Node; }

namespace fw {

class PlatformSimulated : public BasePlatform {
public:
    static constexpr float kCountdown = 5;

    void InitSdk(std::any args, Action callback) override;
    void ShowBanner(std::any args, Action callback) override;
    void HideBanner(std::any args, Action callback) override;
    void ShowInsert(std::any args, Action callback) override;
    void ShowRewardVideo(std::any args, RewardCallback callback) override;
    void TrackEvent(const std::string& key, std::any groupValue, std::any abName, std::any id) override {}
};

}  // namespace fw
