/*
 * Reports a lost case and offers two ways out. Init takes the callback that closes the level
 * underneath and plays the fail sound, and the first showing logs the event for the save's caseLv.
 * Closing runs that callback, while playing again closes the level by its id and drops the
 * callback unused.
 */
#include "game/ui/levels/UILevelLose.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "framework/events/Listener.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewMgr.h"
#include "framework/analytics/FBUtils.h"
#include "game/config/SFXID.h"
#include "game/config/VID.h"
#include "game/datas/CaseRules.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/common/PopupButtons.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(UILevelLose)

const eng::FieldTable* UILevelLose::fields() const {
    static const eng::Fields<UILevelLose> table{
        {"btnClose", &UILevelLose::btnClose},
        {"btnAgain", &UILevelLose::btnAgain},
    };
    return &table;
}

void UILevelLose::Init(const fw::Args& list) {
    // Any other first argument, or none, leaves the callback empty, and closing then shuts only
    // this view.
    _action = list.typeAt(0) == fw::ArgValue::Type::Callback ? list.getCallback(0) : fw::Callback();
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(SFXID::minigame_fail);
}

void UILevelLose::onFirstShown() {
    const int caseLv = UserSaveUtil::Instance() ? UserSaveUtil::Instance()->caseLv : 0;
    fw::FBUtils::LotEvent(cases::loseEventName(caseLv), false);
    bindPopupButton(btnClose.get(), fw::Listener::bind(this, &UILevelLose::OnClickClose));
    bindPopupButton(btnAgain.get(), fw::Listener::bind(this, &UILevelLose::OnClickAgain));
}

void UILevelLose::OnClickClose(eng::Node*) {
    // The callback is taken out and the field emptied before the call, so a repeated click cannot
    // run it twice.
    fw::Callback close = std::move(_action);
    _action = nullptr;
    if (close) close();
    CloseView();
}

void UILevelLose::OnClickAgain(eng::Node*) {
    const int caseLv = UserSaveUtil::Instance() ? UserSaveUtil::Instance()->caseLv : 0;
    const int level = cases::levelViewOf(caseLv);
    if (level >= 0) {
        if (auto* vm = fw::ViewMgr::Instance()) {
            // A new level view: the script starts again from its first line.
            vm->CloseViewById(level);
            vm->OpenView(level, VID::UICaseSelect);
        }
    }
    _action = nullptr;
    CloseView();
}
