#include "game/ui/popups/RegisterRewardViews.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/base/BaseButton.h"
#include "game/ctrls/LabelTranslate.h"
#include "game/ui/maps/CangjingPavilion.h"
#include "game/ui/popups/CoinTips.h"
#include "game/ui/popups/GoldTips.h"
#include "game/ui/popups/Toast.h"
#include "game/ui/signin/SignIn.h"
#include "game/ui/story/StoryAnimation.h"

void registerRewardViews() {
    auto& r = eng::ComponentRegistry::get();
    r.registerType<Toast>("Toast");
    r.registerType<GoldTips>("GoldTips");
    r.registerType<CoinTips>("CoinTips");
    r.registerType<SignIn>("SignIn");
    r.registerType<CangjingPavilion>("CangjingPavilion");
    r.registerType<StoryAnimation>("StoryAnimation");
    // Shared widgets of the templates; whoever registers them first wins.
    if (!r.has("BaseButton")) r.registerType<fw::BaseButton>("BaseButton");
    if (!r.has("LabelTranslate")) r.registerType<LabelTranslate>("LabelTranslate");
}
