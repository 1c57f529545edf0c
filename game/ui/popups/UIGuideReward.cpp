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
    // A step pays coins, gold or both: an amount of none is not shown ("x0"), and a single
    // reward stands in the middle of the panel.
    auto show = [](eng::Node* label, int amount, bool alone) {
        eng::Node* item = label ? label->parent() : nullptr;
        if (!item) return;
        if (auto* t = label->getComponent<eng::Text>()) t->text = "x" + std::to_string(amount);
        item->setActive(amount > 0);
        if (alone) item->anchoredPosition.x = 0;
    };
    const bool one = (_coin > 0) != (_gold > 0);
    show(coinlabel.get(), _coin, one);
    show(goldlabel.get(), _gold, one);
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
