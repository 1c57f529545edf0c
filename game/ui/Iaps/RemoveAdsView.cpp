#include "game/ui/Iaps/RemoveAdsView.h"

#include "framework/mgr/ViewMgr.h"
#include "game/config/VID.h"

void RemoveAdsView::OnClickGet(eng::Node*) {
    if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::IapRewards, VID::UINone);
}
