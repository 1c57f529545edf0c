/*
 * Wires the confirmation button and plays the reward sound when the popup is first shown; the
 * field table ties the template's names to btnOk and items.
 */
#include "game/ui/Iaps/IapRewards.h"

#include "engine/core/Fields.h"
#include "framework/events/Listener.h"
#include "framework/audio/SFXMgr.h"
#include "game/config/SFXID.h"
#include "game/ui/common/PopupButtons.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(IapRewards)

const eng::FieldTable* IapRewards::fields() const {
    static const eng::Fields<IapRewards> table{
        {"btnOk", &IapRewards::btnOk},
        {"items", &IapRewards::items},
    };
    return &table;
}

void IapRewards::onFirstShown() {
    bindPopupButton(btnOk.get(), fw::Listener::fromLambda(this, [this](eng::Node*) { CloseView(); }));
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(SFXID::yourReward);
}
