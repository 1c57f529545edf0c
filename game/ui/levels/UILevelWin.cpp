/*
 * Reports a won case and leads on to the next one. The first showing logs the event and gives the
 * next button one of three forms, depending on the case and on whether its successor is unlocked.
 * A click on it goes straight to GoToNextCase or passes through a rewarded video first. Closing
 * instead runs the callback received in Init, which closes the level underneath.
 */
#include "game/ui/levels/UILevelWin.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "framework/events/Listener.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewMgr.h"
#include "framework/ads/AdsUtils.h"
#include "framework/analytics/FBUtils.h"
#include "game/config/AdType.h"
#include "game/config/SFXID.h"
#include "game/config/VID.h"
#include "game/datas/CaseRules.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/common/PopupButtons.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(UILevelWin)

namespace {
int currentCase() { return UserSaveUtil::Instance() ? UserSaveUtil::Instance()->caseLv : 0; }
// Asks about the case after the current one: with caseLv 2 it looks up case 3. Missing save data
// counts as locked.
bool nextUnlocked() {
    auto* save = UserSaveUtil::Instance();
    return save && save->GetCaseData() && save->GetCaseData()->GetIsUnlock(save->caseLv + 1);
}
}  // namespace

const eng::FieldTable* UILevelWin::fields() const {
    static const eng::Fields<UILevelWin> table{
        {"btnClose", &UILevelWin::btnClose},
        {"btnNext", &UILevelWin::btnNext},
    };
    return &table;
}

void UILevelWin::Init(const fw::Args& list) {
    _action = list.typeAt(0) == fw::ArgValue::Type::Callback ? list.getCallback(0) : fw::Callback();
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(SFXID::minigame_success);
}

void UILevelWin::onFirstShown() {
    const int caseLv = currentCase();
    fw::FBUtils::LotEvent(cases::winEventName(caseLv), false);
    eng::Node* next = btnNext.get();
    switch (cases::nextButtonForm(caseLv, nextUnlocked())) {
        case cases::NextButton::Hidden:
            if (next) next->setActive(false);
            // Only the close button is left, so it moves to the middle.
            if (eng::Node* close = btnClose.get()) close->anchoredPosition.x = 0;
            break;
        case cases::NextButton::Plain:
            // No video needed: the video mark goes and the caption takes the middle.
            if (next && next->childCount() > 1) {
                next->child(0)->setActive(false);
                next->child(1)->anchoredPosition = {0, 0};
            }
            break;
        case cases::NextButton::Advert:
            break;
    }
    bindPopupButton(btnClose.get(), fw::Listener::bind(this, &UILevelWin::OnClickClose));
    bindPopupButton(next, fw::Listener::bind(this, &UILevelWin::OnClickNext));
}

void UILevelWin::OnClickClose(eng::Node*) {
    // Emptying the field before the call keeps a second click from closing the level again.
    fw::Callback close = std::move(_action);
    _action = nullptr;
    if (close) close();
    CloseView();
}

void UILevelWin::OnClickNext(eng::Node*) {
    // The unlock record is read again at the click, so the choice does not rest on the form the
    // button was given earlier.
    if (nextUnlocked()) {
        GoToNextCase(false);
        return;
    }
    eng::Weak<UILevelWin> self(this);
    fw::AdsUtils::ShowRewardVideo(AdType::Any, [self] {
        // A reward that arrives after this view has closed changes nothing.
        if (UILevelWin* v = self.get(); v && !v->isClose) v->GoToNextCase(true);
    });
}

void UILevelWin::GoToNextCase(bool unlock) {
    auto* save = UserSaveUtil::Instance();
    if (!save) return;
    // Kept in a local, so every step below works from the case just won. With 3, it closes case
    // 3's level, opens case 4's, unlocks case 4 if a video was watched, and stores 4.
    const int caseLv = save->caseLv;
    if (caseLv >= cases::kFirstCase && caseLv < cases::kLastCase) {
        if (auto* vm = fw::ViewMgr::Instance()) {
            vm->CloseViewById(cases::levelViewOf(caseLv));
            vm->OpenView(cases::levelViewOf(caseLv + 1), VID::UICaseSelect);
        }
        // The record announces the unlock, and the list underneath redraws its marks.
        if (unlock && save->GetCaseData()) save->GetCaseData()->SetIsUnlock(caseLv + 1);
    }
    save->caseLv = caseLv + 1;
    CloseView();
}
