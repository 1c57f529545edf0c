#include "game/ui/popups/UIGuideReward.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "framework/events/Listener.h"
#include "framework/audio/SFXMgr.h"
#include "game/config/Events.h"
#include "game/config/SFXID.h"
#include "game/ui/common/PopupButtons.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(UIGuideReward)

const eng::FieldTable* UIGuideReward::fields() const {
    static const eng::Fields<UIGuideReward> table{
        {"confirmBtn", &UIGuideReward::confirmBtn},
        {"coinlabel", &UIGuideReward::coinlabel},
        {"goldlabel", &UIGuideReward::goldlabel},
    };
    return &table;
}

void UIGuideReward::Init(const fw::Args& list) {
    _coin = list.getInt(0);
    _gold = list.getInt(1);
}

void UIGuideReward::onFirstShown() {
    auto show = [](eng::Node* n, int v) {
        if (auto* t = n ? n->getComponent<eng::Text>() : nullptr) t->text = "x" + std::to_string(v);
    };
    show(coinlabel.get(), _coin);
    show(goldlabel.get(), _gold);
    bindPopupButton(confirmBtn.get(), fw::Listener::bind(this, &UIGuideReward::OnClickConfirm));
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(SFXID::yourReward);
}

void UIGuideReward::OnClickConfirm(eng::Node*) {
    // The reward was paid with its story step (UserData::RunPalaceStoryStep); confirming only
    // moves the palace on, once.
    if (_confirmed) return;
    _confirmed = true;
    NotifyObserver(events::BigMapRushTask{true});
    NotifyObserver(events::PlayerGoldAni{});
    CloseView();
}
