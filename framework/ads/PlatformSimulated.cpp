/*
 * Answers start-up and banner requests inside the call, but hands interstitials and rewarded
 * videos to SimulatedAdScreen. For those two the callback waits until the player closes the
 * screen.
 */
#include "framework/ads/PlatformSimulated.h"

#include "engine/core/Log.h"
#include "framework/ads/SimulatedAdScreen.h"
#include "framework/views/ViewMgr.h"

namespace fw {
namespace {
// Null without a view manager or once its root is gone; the screen then becomes a world root.
eng::Node* screenParent() {
    ViewMgr* vm = ViewMgr::Instance();
    return vm ? vm->uiRoot.get() : nullptr;
}
}  // namespace

void PlatformSimulated::InitSdk(std::any, Action callback) {
    if (callback) callback();
}

void PlatformSimulated::ShowBanner(std::any, Action callback) {
    eng::Log::debug("======播放banner======");
    if (callback) callback();
}

void PlatformSimulated::HideBanner(std::any, Action callback) {
    eng::Log::debug("======隐藏banner======");
    if (callback) callback();
}

void PlatformSimulated::ShowInsert(std::any, Action callback) {
    // The finished flag is dropped: an interstitial's callback runs the same way after an early
    // close.
    SimulatedAdScreen::show(screenParent(), kCountdown, [callback](bool) {
        if (callback) callback();
    });
}

void PlatformSimulated::ShowRewardVideo(std::any, RewardCallback callback) {
    SimulatedAdScreen::show(screenParent(), kCountdown, [callback](bool finished) {
        if (callback) callback(finished, finished ? "" : "closed early");
    });
}

}  // namespace fw
