#include "game/ui/chat/ChatPlayerBubble.h"

#include "engine/core/Node.h"
#include "game/ui/chat/ChatBubbleParts.h"
#include "game/ui/chat/ChatLayout.h"

void ChatPlayerBubble::fill(const RightConfig& cfg) {
    config = cfg;
    eng::Node* root = node();
    chat::fillBubbleLabel(root, cfg.label_talk);
    if (chat::bubbleLines(cfg.label_talk) > 1)
        root->setSize({root->size().x, chat::playerBubbleHeight(cfg.label_talk, root->size().y)});
}
