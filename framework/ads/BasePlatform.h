#pragma once
// The platform layer under the ads facade: one implementation per kind of build.
#include <any>
#include <functional>
#include <string>

namespace fw {

class BasePlatform {
public:
    using Action = std::function<void()>;
    // Outcome of a rewarded video: success and a message.
    using RewardCallback = std::function<void(bool success, const std::string& message)>;

    virtual ~BasePlatform() = default;

    std::string nativeCode;  // kept for the native side; unused by the game

    // `args` is the boxed AdType or empty; a callback may be empty.
    virtual void InitSdk(std::any args, Action callback) = 0;
    virtual void ShowBanner(std::any args, Action callback) = 0;
    virtual void HideBanner(std::any args, Action callback) = 0;
    virtual void ShowInsert(std::any args, Action callback) = 0;
    virtual void ShowRewardVideo(std::any args, RewardCallback callback) = 0;
    virtual void TrackEvent(const std::string& key, std::any groupValue, std::any abName, std::any id) = 0;
};

}  // namespace fw
