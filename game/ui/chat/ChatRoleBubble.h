#pragma once
// The root of a role bubble: portrait, name, time and a text, a sticker or a voice clip with
// its transcript.
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "game/ui/chat/LeftConfig.h"

namespace eng { class Node; }
class ChatView;

class ChatRoleBubble : public eng::Component {
public:
    LeftConfig config;

    // Fills the bubble; `view` owns the voice playback state and the portrait loads.
    void fill(const LeftConfig& cfg, ChatView* view);
    // The height fill gives a bubble made from a template of `templateHeight`.
    static float heightFor(const LeftConfig& cfg, float templateHeight);
    // Types the text out (the newest line of a live chat).
    void typeText();

    void onSoundClick(eng::Node*);
    void onTurnTextClick(eng::Node*);

private:
    eng::Weak<ChatView> _view;
};
