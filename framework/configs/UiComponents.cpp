/*
 * Enters five component types in the engine's registry, each under the text name by which a view
 * template asks for it. A widget missing from this list cannot be built from a template through
 * this function.
 */
#include "framework/configs/UiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/base/BaseButton.h"
#include "framework/base/NodePoolInfo.h"
#include "framework/utils/BreathingEffect.h"
#include "framework/utils/LoadingAnimation.h"
#include "framework/utils/SpriteAnimationController.h"

namespace fw {

void registerUiComponents() {
    static bool done = false;  // once per process: the registry refuses a name twice
    if (done) return;
    // The flag is raised before the registry is touched, so even a nested call returns at once.
    done = true;
    auto& r = eng::ComponentRegistry::get();
    r.registerType<BaseButton>("BaseButton");
    r.registerType<NodePoolInfo>("NodePoolInfo");
    r.registerType<BreathingEffect>("BreathingEffect");
    r.registerType<LoadingAnimation>("LoadingAnimation");
    r.registerType<SpriteAnimationController>("SpriteAnimationController");
}

}  // namespace fw
