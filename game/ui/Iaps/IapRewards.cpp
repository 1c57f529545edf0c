#include "game/ui/Iaps/IapRewards.h"

#include "framework/base/Listener.h"
#include "framework/mgr/SFXMgr.h"
#include "game/config/SFXID.h"
#include "game/ui/common/PopupButtons.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(IapRewards)

void IapRewards::bindField(const std::string& field, eng::Node* target) {
    if (field == "btnOk") btnOk = eng::Weak<eng::Node>(target);
    else if (field == "items") items.emplace_back(target);
}

void IapRewards::onFirstShown() {
    bindPopupButton(btnOk.get(), fw::Listener::fromLambda(this, [this](eng::Node*) { CloseView(); }));
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(SFXID::yourReward);
}
