/*
 * Offers two ways out of a gold shortage: close the popup, or open the lottery view and then
 * close.
 */
#include "game/ui/popups/NotEnoughCash.h"

#include "engine/core/Fields.h"
#include "framework/events/Listener.h"
#include "framework/views/ViewMgr.h"
#include "game/config/VID.h"
#include "game/ui/common/PopupButtons.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(NotEnoughCash)

const eng::FieldTable* NotEnoughCash::fields() const {
    static const eng::Fields<NotEnoughCash> table{
        {"btnClose", &NotEnoughCash::btnClose},
        {"btnGetGold", &NotEnoughCash::btnGetGold},
    };
    return &table;
}

void NotEnoughCash::onFirstShown() {
    bindPopupButton(btnClose.get(), fw::Listener::fromLambda(this, [this](eng::Node*) { CloseView(); }));
    bindPopupButton(btnGetGold.get(), fw::Listener::bind(this, &NotEnoughCash::OnClickGetGold));
}

void NotEnoughCash::OnClickGetGold(eng::Node*) {
    // The popup passes its own view identifier along with the lottery's. If there is no view
    // manager, the press still closes the popup.
    if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::Lottery, VID::NotEnoughCash);
    CloseView();
}
