#pragma once
// The root of a player bubble: the reply text on the right.
#include "engine/core/Component.h"
#include "game/ui/chat/RightConfig.h"

class ChatPlayerBubble : public eng::Component {
public:
    RightConfig config;
    void fill(const RightConfig& cfg);
};
