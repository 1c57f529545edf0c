#pragma once
// The root of a player bubble: the reply text on the right.
#include "engine/core/Component.h"
#include "game/ui/chat/RightConfig.h"

class ChatPlayerBubble : public eng::Component {
public:
    RightConfig config;
    void fill(const RightConfig& cfg);
    // The height fill gives a bubble made from a template of `templateHeight`.
    static float heightFor(const RightConfig& cfg, float templateHeight);
};
