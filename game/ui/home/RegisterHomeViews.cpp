/*
 * Ties component names to their C++ classes in the shared registry, which lets the home templates
 * refer to them by name. It has to run before a home template is built from those names.
 */
#include "game/ui/home/RegisterHomeViews.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/base/BaseButton.h"
#include "game/ui/home/widgets/BgAdapter.h"
#include "game/ui/home/widgets/ButtonRotate.h"
#include "game/ui/home/widgets/DragMap.h"
#include "game/ui/home/widgets/FlyControl.h"
#include "game/ui/home/widgets/ItemTabData.h"
#include "game/ui/common/LabelTranslate.h"
#include "game/ui/home/widgets/SwipePageViewWithDots.h"
#include "game/ui/home/TouchLayer.h"
#include "game/ui/home/HomePage.h"
#include "game/ui/home/InGameLoading.h"
#include "game/ui/home/LoadingScene.h"
#include "game/ui/home/TopLayer.h"

void registerHomeViews() {
    auto& r = eng::ComponentRegistry::get();
    // The string is the name a template uses, so it must stay the same even if the class is
    // renamed.
    r.registerType<HomePage>("HomePage");
    r.registerType<TopLayer>("TopLayer");
    r.registerType<LoadingScene>("LoadingScene");
    r.registerType<InGameLoading>("InGameLoading");
    r.registerType<TouchLayer>("TouchLayer");
    r.registerType<ButtonRotate>("ButtonRotate");
    r.registerType<BgAdapter>("BgAdapter");
    r.registerType<DragMap>("DragMap");
    r.registerType<SwipePageViewWithDots>("SwipePageViewWithDots");
    r.registerType<ItemTabData>("ItemTabData");
    r.registerType<FlyControl>("FlyControl");
    // The home templates use the game's button and labels; whoever registers them first wins.
    if (!r.has("BaseButton")) r.registerType<fw::BaseButton>("BaseButton");
    // Checked separately from BaseButton, so either name may already be taken while the other is
    // still added here.
    if (!r.has("LabelTranslate")) r.registerType<LabelTranslate>("LabelTranslate");
}
