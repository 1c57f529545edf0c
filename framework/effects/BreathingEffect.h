#pragma once
// A slow scale pulse on its node, for ever, from when the node is first shown.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace fw {

class BreathingEffect : public eng::Component {
public:
    float scaleAmount = 0.02f;  // the pulse grows the scale by this fraction
    float duration = 1.5f;      // seconds of one way
    eng::TweenPtr tweener;

    void stopTw();

    void onFirstShown() override;
    void onDestroyed() override { stopTw(); }
    // Template values: "scaleAmount", "duration".
    void readProps(const eng::Props& props) override;
};

}  // namespace fw
