/*
 * Wraps advertisement requests in the changes the game needs around them. A rewarded video pauses
 * audio, blocks touches and raises isWatchingAd, and an interstitial pauses audio only. The
 * callback given to the platform undoes these, so they last until the platform answers. Banner
 * calls and events pass straight through.
 */
#include "framework/ads/AdsUtils.h"

#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "framework/events/ObserverMgr.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewEvents.h"
#include "framework/views/ViewMgr.h"
#include "framework/analytics/FBUtils.h"

namespace fw {
namespace {
AdsManager* ads() { return AdsManager::Instance() ? AdsManager::Instance() : AdsManager::Create(); }
void pauseAudio() {
    if (SFXMgr* s = SFXMgr::Instance()) s->pauseAllAudio();
}
void resumeAudio() {
    if (SFXMgr* s = SFXMgr::Instance()) s->resumeAllAudio();
}
void blockTouch(bool on) {
    if (ObserverMgr* bus = ObserverMgr::Instance()) bus->DispatchEvent(BlockTouch{on});
}
}  // namespace

void AdsUtils::OnInit() {
    FBUtils::setTracker([](const std::string& name) { TrackEvent(name); });
}

void AdsUtils::OnTerminate() {
    FBUtils::setTracker(nullptr);
    isWatchingAd = false;
}

void AdsUtils::ShowRewardVideo(TableId adType, std::function<void()> callback, std::function<void()> failCallback) {
    // All three are set before the request because a platform may answer before the call returns;
    // set afterwards, they would stay on.
    pauseAudio();
    blockTouch(true);
    isWatchingAd = true;
    ads()->ShowRewardVideo(adType.value, [callback = std::move(callback), failCallback = std::move(failCallback)](
                                             bool success, const std::string&) {
        // Restored before the caller's callbacks run, so a callback that starts another video does
        // not have its pause and block undone here.
        isWatchingAd = false;
        resumeAudio();
        blockTouch(false);
        if (success) {
            FBUtils::LotEvent("ad_total", false);
            if (callback) callback();
        } else {
            if (failCallback) failCallback();
            if (ViewMgr* vm = ViewMgr::Instance()) vm->ShowToast(Args{noAdText()});
        }
    });
}

std::string AdsUtils::noAdText() {
    // An id of 0 or a table not yet loaded falls through to kNoAd.
    if (noAdTextId > 0)
        if (auto text = eng::Text::tableText(noAdTextId)) return *text;
    return kNoAd;
}

void AdsUtils::ShowInsert(TableId adType) {
    pauseAudio();
    ads()->ShowInsert(adType.value, [] { resumeAudio(); });
}

void AdsUtils::ShowBanner(TableId adType) { ads()->ShowBanner(adType.value, nullptr); }
void AdsUtils::HideBanner() { ads()->HideBanner({}, nullptr); }

void AdsUtils::TrackEvent(const std::string& eventName) {
    // Unlike the show calls, an event does not create the manager: without one it is dropped.
    if (AdsManager* m = AdsManager::Instance()) m->TrackEvent(eventName, {}, {}, {});
}

}  // namespace fw
