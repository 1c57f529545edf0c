#pragma once
// The Android platform: forwards to the native advertisement class through a bridge; a rewarded
// video's outcome comes back later through the reward receiver.
#include <memory>

#include "framework/ads/BasePlatform.h"
#include "framework/ads/NativeBridge.h"

namespace fw {

class PlatformAndroid : public BasePlatform {
public:
    explicit PlatformAndroid(std::shared_ptr<NativeBridge> javaClass);

    void InitSdk(std::any args, Action callback) override;
    void ShowBanner(std::any args, Action callback) override;
    void HideBanner(std::any args, Action callback) override;
    void ShowInsert(std::any args, Action callback) override;
    void ShowRewardVideo(std::any args, RewardCallback callback) override;
    void TrackEvent(const std::string& key, std::any groupValue, std::any abName, std::any id) override;

    NativeBridge* bridge() const { return javaClass.get(); }

private:
    std::shared_ptr<NativeBridge> javaClass;  // handle of the native class
};

}  // namespace fw
