/*
 * Runs the caller's callback inside the call itself, so its effects are already visible when the
 * method returns. Banner and interstitial requests also leave a debug line; a rewarded video
 * simply reports success.
 */
#include "framework/ads/PlatformEditor.h"

#include "engine/core/Log.h"

namespace fw {

void PlatformEditor::InitSdk(std::any, Action callback) {
    if (callback) callback();
}

void PlatformEditor::ShowBanner(std::any, Action callback) {
    eng::Log::debug("======播放banner======");
    if (callback) callback();
}

void PlatformEditor::HideBanner(std::any, Action callback) {
    eng::Log::debug("======隐藏banner======");
    if (callback) callback();
}

void PlatformEditor::ShowInsert(std::any, Action callback) {
    eng::Log::debug("======播放插屏广告======");
    if (callback) callback();
}

void PlatformEditor::ShowRewardVideo(std::any, RewardCallback callback) {
    if (callback) callback(true, "");
}

}  // namespace fw
