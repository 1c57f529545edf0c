/*
 * Fills the engine's component registry with the classes of these views under fixed string names,
 * then adds two shared widgets if they are still absent.
 */
#include "game/ui/popups/RegisterRewardViews.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/base/BaseButton.h"
#include "game/ui/common/LabelTranslate.h"
#include "game/ui/Iaps/AddGolds.h"
#include "game/ui/Iaps/BuyFurniture.h"
#include "game/ui/Iaps/IapRewards.h"
#include "game/ui/Iaps/RemoveAdsView.h"
#include "game/ui/maps/CangjingPavilion.h"
#include "game/ui/popups/GetItem.h"
#include "game/ui/popups/NotEnoughCash.h"
#include "game/ui/popups/UIGuideReward.h"
#include "game/ui/popups/CoinTips.h"
#include "game/ui/popups/GoldTips.h"
#include "game/ui/popups/Toast.h"
#include "game/ui/signin/SignIn.h"
#include "game/ui/story/StoryAnimation.h"

void registerRewardViews() {
    auto& r = eng::ComponentRegistry::get();
    // The strings are what templates use to name a type, so renaming a class in C++ must leave its
    // string as it is unless the templates change with it.
    r.registerType<Toast>("Toast");
    r.registerType<GoldTips>("GoldTips");
    r.registerType<CoinTips>("CoinTips");
    r.registerType<SignIn>("SignIn");
    r.registerType<CangjingPavilion>("CangjingPavilion");
    r.registerType<GetItem>("GetItem");
    r.registerType<UIGuideReward>("UIGuideReward");
    r.registerType<NotEnoughCash>("NotEnoughCash");
    r.registerType<AddGolds>("AddGolds");
    r.registerType<BuyFurniture>("BuyFurniture");
    r.registerType<RemoveAdsView>("RemoveAdsView");
    r.registerType<IapRewards>("IapRewards");
    r.registerType<StoryAnimation>("StoryAnimation");
    // Shared widgets of the templates; whoever registers them first wins.
    if (!r.has("BaseButton")) r.registerType<fw::BaseButton>("BaseButton");
    // Asked separately for each widget, since one may already be registered while the other is
    // not.
    if (!r.has("LabelTranslate")) r.registerType<LabelTranslate>("LabelTranslate");
}
