/*
 * Picks the first view from the story flag in the user record, then counts time in one-second
 * ticks. The story branch returns without calling StartGame, so the home page and the tick wait
 * for a later call to it. UpdateTime drives both the play-time events and the timed ads.
 */
#include "app/scenes/Main.h"

#include <string>

#include "engine/core/Node.h"
#include "framework/events/Listener.h"
#include "framework/jobs/JobScheduler.h"
#include "framework/views/ViewMgr.h"
#include "framework/ads/AdsUtils.h"
#include "framework/records/CacheUtils.h"
#include "framework/analytics/FBUtils.h"
#include "game/config/AdType.h"
#include "game/config/VID.h"
#include "game/mgr/UserSaveUtil.h"

void Main::buildScene() {
    eng::Node* n = eng::Node::create("Main");
    n->addComponent<Main>();
}

void Main::onFirstShown() {
    Instance = this;
    UserSaveUtil* save = UserSaveUtil::Instance();
    // With no save manager the story is skipped.
    if (!save || save->GetUserData()->GetIsPlayStory()) {
        StartGame();
        return;
    }
    hasStory = true;
    save->GetUserData()->SetIsPlayStory(true);
    fw::ViewMgr::Instance()->OpenView(static_cast<int>(VID::StoryAnimation), static_cast<int>(VID::UINone));
    fw::CacheUtils::saveData("CanPlaySound", "true");
    fw::CacheUtils::saveData("CanPlayMusic", "true");
}

void Main::onDestroyed() {
    // A newer Main may have taken Instance already; its pointer is left alone.
    if (Instance == this) Instance = nullptr;
}

void Main::StartGame() {
    fw::ViewMgr::Instance()->OpenView(static_cast<int>(VID::HomePage), static_cast<int>(VID::UINone));
    fw::JobScheduler::Instance()->schedule(fw::Listener::bind(this, &Main::UpdateTime), 1.0f, -1, {});
}

void Main::UpdateTime() {
    if (UserSaveUtil* save = UserSaveUtil::Instance()) save->GetUserData()->updateTalkRecord();
    ++timeCount;
    // Logs whole minutes: "time1" at tick 60, "time2" at tick 120.
    if (timeCount % 60 == 0) fw::FBUtils::LotEvent("time" + std::to_string(timeCount / 60), false);
    ++adCount;
    if (adCount >= 40) {
        adCount = 0;
        fw::AdsUtils::ShowInsert(AdType::Any);
    }
}
