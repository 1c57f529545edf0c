/*
 * Fills a reply bubble and grows its root when the text takes more than one line. heightFor gives
 * the same height without a bubble, for rows not yet built.
 */
#include "game/ui/chat/ChatPlayerBubble.h"

#include "engine/core/Node.h"
#include "game/ui/chat/ChatBubbleParts.h"
#include "game/ui/chat/ChatLayout.h"

void ChatPlayerBubble::fill(const RightConfig& cfg) {
    config = cfg;
    eng::Node* root = node();
    chat::fillBubbleLabel(root, cfg.label_talk);
    if (chat::bubbleLines(cfg.label_talk) > 1)
        root->setSize({root->size().x, heightFor(cfg, root->size().y)});
}

float ChatPlayerBubble::heightFor(const RightConfig& cfg, float templateHeight) {
    return chat::playerBubbleHeight(cfg.label_talk, templateHeight);
}
