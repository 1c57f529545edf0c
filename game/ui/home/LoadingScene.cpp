/*
 * Opens the palace view and stays in front until that view reports itself opened and kLiftDelay
 * has passed, or goes at once when the opening fails; events for other views are ignored by uid.
 */
#include "game/ui/home/LoadingScene.h"

#include "engine/core/Node.h"

#include "framework/events/Listener.h"
#include "framework/views/ViewMgr.h"
#include "game/config/Events.h"
#include "game/config/VID.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(LoadingScene)

void LoadingScene::onFirstShown() {
    // Both observers go in before OpenView, so an answer sent during that very call is still
    // heard.
    RegisterObserver(fw::Listener::bind(this, &LoadingScene::OnOpenUI));
    RegisterObserver(fw::Listener::bind(this, &LoadingScene::OnOpenFailed));
    if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::BuildPalace, VID::HomePage);
}

void LoadingScene::OnOpenUI(const events::ViewOpened& e) {
    if (e.uid != static_cast<int>(VID::BuildPalace)) return;
    ScheduleOnce(fw::Listener::bind(this, &LoadingScene::Lift), kLiftDelay);
}

void LoadingScene::OnOpenFailed(const events::ViewOpenFailed& e) {
    // The palace did not come: the curtain lifts at once (the top bar says why).
    if (e.uid == static_cast<int>(VID::BuildPalace)) CloseView(fw::Args{VID::LoadingScene});
}

void LoadingScene::Lift() {
    CloseView(fw::Args{VID::LoadingScene});
    NotifyObserver(events::BigMapRushTask{false});
}

void LoadingScene::Init(const fw::Args&) { node()->anchoredPosition = {0, 0}; }
