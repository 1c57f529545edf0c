#pragma once
// Picks the advertisement platform at start and forwards every request to it. The desktop
// platform is the default; the app may choose another before Init (e.g. the simulated one).
#include <functional>
#include <memory>
#include <string>

#include "framework/ads/BasePlatform.h"
#include "framework/core/Singleton.h"

namespace fw {

struct Platform {
    static constexpr const char* EDITOR = "editor";
    static constexpr const char* GOOGLE = "Google";
    static constexpr const char* Ios = "ios";
};

class AdsManager : public Singleton<AdsManager> {
public:
    using PlatformFactory = std::function<std::unique_ptr<BasePlatform>()>;

    std::string currentPlatform = Platform::EDITOR;  // not read
    std::unique_ptr<BasePlatform> _curPlatform;

    // The platform Init makes; null goes back to choosing by the running system.
    static void usePlatform(PlatformFactory factory);
    // "editor" (desktop, the default) or "simulated" (a stand-in advertisement screen).
    // False for any other name, and nothing changes.
    static bool usePlatformByName(const std::string& name);

    // Chooses the platform and starts its SDK.
    void Init() override;
    // Replaces the platform now (tests).
    void setPlatform(std::unique_ptr<BasePlatform> platform) { _curPlatform = std::move(platform); }
    BasePlatform* platform() const { return _curPlatform.get(); }
    void OnTerminate() override;

    void ShowBanner(std::any args, BasePlatform::Action callback);
    void HideBanner(std::any args, BasePlatform::Action callback);
    void ShowInsert(std::any args, BasePlatform::Action callback);
    void ShowRewardVideo(std::any args, BasePlatform::RewardCallback callback);
    void TrackEvent(const std::string& key, std::any groupValue, std::any abName, std::any id);

private:
    static PlatformFactory& factory();
    void choose();
    BasePlatform& current();
};

}  // namespace fw
