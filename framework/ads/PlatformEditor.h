#pragma once
// The desktop platform: no advertisement network, every request succeeds at once.
#include "framework/ads/BasePlatform.h"

namespace fw {

class PlatformEditor : public BasePlatform {
public:
    void InitSdk(std::any args, Action callback) override;
    void ShowBanner(std::any args, Action callback) override;
    void HideBanner(std::any args, Action callback) override;
    void ShowInsert(std::any args, Action callback) override;
    void ShowRewardVideo(std::any args, RewardCallback callback) override;
    void TrackEvent(const std::string& key, std::any groupValue, std::any abName, std::any id) override {}
};

}  // namespace fw
