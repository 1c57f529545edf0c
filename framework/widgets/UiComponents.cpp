/*
 * Ties template type names to component classes in the one shared registry, guarded by a flag so
 * that repeated calls register nothing.
 */
#include "framework/widgets/UiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/widgets/BaseButton.h"
#include "framework/widgets/Slider.h"
#include "framework/pools/NodePoolInfo.h"
#include "framework/effects/BreathingEffect.h"
#include "framework/effects/LoadingAnimation.h"
#include "framework/effects/SpriteAnimationController.h"

namespace fw {

void registerUiComponents() {
    static bool done = false;  // once per process: the registry refuses a name twice
    if (done) return;
    done = true;
    auto& r = eng::ComponentRegistry::get();
    // Templates refer to the quoted name, not the class, so a class can be renamed freely while
    // its string must stay.
    r.registerType<BaseButton>("BaseButton");
    r.registerType<Slider>("Slider");
    r.registerType<NodePoolInfo>("NodePoolInfo");
    r.registerType<BreathingEffect>("BreathingEffect");
    r.registerType<LoadingAnimation>("LoadingAnimation");
    r.registerType<SpriteAnimationController>("SpriteAnimationController");
}

}  // namespace fw
