/*
 * Turns advertisement and tracking requests into static calls by method name on the bridge, and
 * skips the call when no bridge was given. Start-up, banner and interstitial requests run their
 * callback before returning, without waiting for any native answer. A rewarded video differs: its
 * callback is parked in the receiver for later.
 */
#include "framework/ads/PlatformAndroid.h"

#include "engine/core/Log.h"
#include "framework/ads/RewardReceiver.h"

namespace fw {

PlatformAndroid::PlatformAndroid(std::shared_ptr<NativeBridge> bridge) : javaClass(std::move(bridge)) {}

void PlatformAndroid::InitSdk(std::any, Action callback) {
    if (callback) callback();
}

void PlatformAndroid::ShowBanner(std::any, Action callback) {
    if (javaClass) javaClass->callStatic("ShowBanner", "");
    if (callback) callback();
}

void PlatformAndroid::HideBanner(std::any, Action) {
    if (javaClass) javaClass->callStatic("HideBanner", "");
}

void PlatformAndroid::ShowInsert(std::any, Action callback) {
    if (javaClass) javaClass->callStatic("ShowInsert", "");
    if (callback) callback();
}

void PlatformAndroid::ShowRewardVideo(std::any, RewardCallback callback) {
    // Without a receiver the answer could never reach the game: fail now rather than leave
    // touches blocked for ever.
    if (!RewardReceiver::Instance) {
        eng::Log::error("Rewarded video: no AdHandler in the scene to receive the answer");
        if (callback) callback(false, "no receiver");
        return;
    }
    // Stored before the native call, so it is in place when the answer comes. There is one slot: a
    // second request replaces the earlier callback.
    RewardReceiver::Instance->callback = std::move(callback);
    if (javaClass) javaClass->callStatic("ShowRewardVideo", "");
}

void PlatformAndroid::TrackEvent(const std::string& key, std::any, std::any, std::any) {
    if (javaClass) javaClass->callStatic("TrackEvent", key);
}

}  // namespace fw
