/*
 * Adds to the shared offer popup the step of opening IapRewards after the toast.
 */
#include "game/ui/Iaps/RemoveAdsView.h"

#include "framework/views/ViewMgr.h"
#include "game/config/VID.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(RemoveAdsView)

void RemoveAdsView::OnClickGet(eng::Node*) {
    if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::IapRewards, VID::UINone);
}
