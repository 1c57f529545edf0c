/*
 * Shows a reward's name and picture and reports back whether it was new. Init stores the reward
 * number, the callback and an optional word on earlier ownership; onFirstShown turns these into
 * the texts, the icon and flag. OnClickOk then hands flag to the callback and closes the view, so
 * flag must be settled before the button is pressed.
 */
#include "game/ui/popups/GetItem.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/Listener.h"
#include "framework/assets/CustomBundle.h"
#include "framework/audio/SFXMgr.h"
#include "game/config/SFXID.h"
#include "game/mgr/TextStrUtils.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/common/PopupButtons.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(GetItem)

GetItem::RewardInfo GetItem::info(int rewardId) {
    using B = fw::CustomBundle;
    switch (rewardId) {
        case 1: return {225, B::Furniture, "/hh_huangye.png"};
        case 2: return {226, B::Furniture, "/hh_shizi.png"};
        case 3: return {227, B::Backgrounds, "/type2/10.png"};
        case 4: return {228, B::Backgrounds, "/type2/11.png"};
        case 5: return {229, B::Backgrounds, "/type2/15.png"};
        case 6: return {230, B::Backgrounds, "/type2/16.png"};
        // Zero text and an empty path: onFirstShown then leaves the name blank and the icon
        // transparent.
        default: return {};
    }
}

// Reads the current record, so it answers true once the reward has been granted. Backgrounds are
// looked up by the number in their picture's path: reward 5 shows /type2/15.png and asks for map
// 15. Without a record, or for an unknown number, the answer is false.
bool GetItem::alreadyOwned(int rewardId) {
    auto* save = UserSaveUtil::Instance();
    UserData* u = save ? save->GetUserData() : nullptr;
    if (!u) return false;
    switch (rewardId) {
        case 1: return u->GetRewardDuck();
        case 2: return u->GetRewardLion();
        case 3: return u->GetMapData(10).isGet;
        case 4: return u->GetMapData(11).isGet;
        case 5: return u->GetMapData(15).isGet;
        case 6: return u->GetMapData(16).isGet;
        default: return false;
    }
}

const eng::FieldTable* GetItem::fields() const {
    // Built once and shared by all instances, since it holds member pointers and not one view's
    // nodes.
    static const eng::Fields<GetItem> table{
        {"btnOk", &GetItem::btnOk},
        {"tipsNode", &GetItem::tipsNode},
        {"icon", &GetItem::icon},
        {"name", &GetItem::name},
    };
    return &table;
}

void GetItem::Init(const fw::Args& list) {
    _rewardId = list.getInt(0);
    // A missing or null element 1 means nobody waits for the answer.
    _callback = list.typeAt(1) == fw::ArgValue::Type::ArgsCallback ? list.getArgsCallback(1) : fw::ArgsCallback();
    // Element 2, when given, says whether the reward was owned before: an opener that has
    // already granted it knows, and the record no longer tells.
    _ownedBefore = list.typeAt(2) == fw::ArgValue::Type::Bool ? std::optional<bool>(list.getBool(2)) : std::nullopt;
}

void GetItem::onFirstShown() {
    const RewardInfo r = info(_rewardId);
    if (eng::Text* t = name.get()) t->text = r.nameText ? TextStrUtils::GetString(r.nameText) : "";
    if (eng::Image* i = icon.get()) {
        i->sprite = nullptr;
        i->color.a = 0;  // shown when the picture arrives
        if (!r.path.empty()) {
            // The picture may arrive after the popup has gone, so the callback holds the image
            // weakly.
            eng::Weak<eng::Image> ref(i);
            LoadImage(r.bundle, r.path, [ref](const eng::SpritePtr& sprite) {
                if (eng::Image* img = ref.get()) {
                    img->sprite = sprite;
                    img->color.a = 1;
                }
            });
        }
    }
    // The opener's word wins over the record. If it granted the reward just now and passed false,
    // flag is true and the "owned" note stays hidden, although alreadyOwned would say true.
    flag = !(_ownedBefore ? *_ownedBefore : alreadyOwned(_rewardId));
    if (eng::Node* note = tipsNode.get()) note->setActive(!flag);
    bindPopupButton(btnOk.get(), fw::Listener::bind(this, &GetItem::OnClickOk));
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(SFXID::yourReward);
}

void GetItem::OnClickOk(eng::Node*) {
    // Take the callback first: it may open other views, and the press must answer only once.
    fw::ArgsCallback cb = std::move(_callback);
    // A moved-from callback is not guaranteed to be empty, so it is cleared explicitly.
    _callback = nullptr;
    if (cb) cb(fw::Args{flag});
    CloseView();
}
