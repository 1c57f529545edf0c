#pragma once
// What the views call for advertisements: rewarded videos, interstitials and the banner.
// Audio pauses while an advertisement shows; touches are blocked (`BlockTouch`, "blocktouch")
// while a rewarded video is on screen.
#include <functional>
#include <string>

#include "framework/core/Singleton.h"
#include "framework/core/TableId.h"
#include "framework/views/ViewEvents.h"

namespace fw {

class AdsUtils : public Singleton<AdsUtils> {
public:
    static constexpr const char* blocktouch = BlockTouch::eventName;
    // The toast of a video that gave nothing: the text of the game's table the game names
    // (noAdTextId), in the script shown; kNoAd only while no table is loaded.
    static constexpr const char* kNoAd = "暂无视频，请稍后再试";
    static inline int noAdTextId = 0;
    static std::string noAdText();

    // True from a rewarded video's request to its outcome.
    static inline bool isWatchingAd = false;

    // Installs the analytics tracker (names go to the platform's TrackEvent).
    void OnInit() override;
    void OnTerminate() override;

    // `callback` runs on success only; on failure `failCallback` runs and the no-video toast is shown.
    static void ShowRewardVideo(TableId adType, std::function<void()> callback, std::function<void()> failCallback = {});
    static void ShowInsert(TableId adType);
    static void ShowBanner(TableId adType);
    static void HideBanner();
    static void TrackEvent(const std::string& eventName);
};

}  // namespace fw
