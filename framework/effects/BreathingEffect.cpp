/*
 * Runs an endless yoyo scale tween, sized from the scale the node has when first shown.
 */
#include "framework/effects/BreathingEffect.h"

#include "engine/assets/Props.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"

namespace fw {

void BreathingEffect::onFirstShown() {
    const eng::Vec3 s = node()->localScale;
    // A node at scale 2 with the default 0.02 swings between 2 and 2.04, 1.5 seconds each way.
    const float k = 1 + scaleAmount;
    tweener = eng::Tweens::scaleTo(node(), eng::Vec3{s.x * k, s.y * k, s.z * k}, duration)
                  ->withEase(eng::Ease::InOutSine)
                  ->withLoops(-1, eng::LoopType::Yoyo);
}

void BreathingEffect::stopTw() {
    if (tweener) tweener->kill();
    tweener.reset();
}

void BreathingEffect::readProps(const eng::Props& p) {
    scaleAmount = p.getFloat("scaleAmount", scaleAmount);
    duration = p.getFloat("duration", duration);
}

}  // namespace fw
