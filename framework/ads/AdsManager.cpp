/*
 * Holds one platform object and hands each advertisement request to it. The maker set through
 * usePlatform is consulted only when choose runs, which is at Init or on a request while no
 * platform is held. Setting another maker after that leaves the platform already in use where it
 * is.
 */
#include "framework/ads/AdsManager.h"

#include "framework/ads/PlatformEditor.h"
#include "framework/ads/PlatformSimulated.h"

namespace fw {

// Built on first use, so a maker can be set even while other source files initialise their
// statics.
AdsManager::PlatformFactory& AdsManager::factory() {
    static PlatformFactory f;
    return f;
}

void AdsManager::usePlatform(PlatformFactory f) { factory() = std::move(f); }

bool AdsManager::usePlatformByName(const std::string& name) {
    if (name == "editor") {
        usePlatform(nullptr);
        return true;
    }
    if (name == "simulated") {
        usePlatform([] { return std::make_unique<PlatformSimulated>(); });
        return true;
    }
    return false;
}

// A maker that returns null ends at PlatformEditor just as a missing one does, so _curPlatform is
// non-null afterwards.
void AdsManager::choose() {
    if (factory()) _curPlatform = factory()();
    // This build runs on desktop Linux: no Android bridge, so the desktop platform (an iPhone
    // build would fall back to it too).
    if (!_curPlatform) _curPlatform = std::make_unique<PlatformEditor>();
}

void AdsManager::Init() {
    Singleton<AdsManager>::Init();
    choose();
    _curPlatform->InitSdk({}, nullptr);
}

void AdsManager::OnTerminate() { _curPlatform.reset(); }

// Also makes a platform anew when one is requested after OnTerminate has dropped it.
BasePlatform& AdsManager::current() {
    if (!_curPlatform) choose();  // asked before Init
    return *_curPlatform;
}

void AdsManager::ShowBanner(std::any args, BasePlatform::Action cb) { current().ShowBanner(std::move(args), std::move(cb)); }
void AdsManager::HideBanner(std::any args, BasePlatform::Action cb) { current().HideBanner(std::move(args), std::move(cb)); }
void AdsManager::ShowInsert(std::any args, BasePlatform::Action cb) { current().ShowInsert(std::move(args), std::move(cb)); }
void AdsManager::ShowRewardVideo(std::any args, BasePlatform::RewardCallback cb) {
    current().ShowRewardVideo(std::move(args), std::move(cb));
}
void AdsManager::TrackEvent(const std::string& key, std::any g, std::any ab, std::any id) {
    current().TrackEvent(key, std::move(g), std::move(ab), std::move(id));
}

}  // namespace fw
