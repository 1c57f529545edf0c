#pragma once
// The platform layer under the ads facade: one implementation per kind of build.
#include <any>
#include <functional>
#include <string>

namespace fw {

// Values of AdjustEvent(token); nothing calls it on any platform yet.
enum class AdjustEventEnum : int { register_ = 0, adClick = 1, adShow = 2, adComplete = 3 };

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
    virtual void AdjustEvent(const std::string& token) = 0;
};

}  // namespace fw
