/*
 * Sets a notice's text and width, leaving its height alone; a missing text node or label leaves
 * the bubble unchanged.
 */
#include "game/ui/chat/ChatSystemBubble.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/ui/chat/ChatBubbleParts.h"

namespace {
// Added once to the line's width, not once per side.
constexpr float kPillPadding = 48;
}

void ChatSystemBubble::fill(const std::string& text) {
    eng::Node* n = node()->find("text");
    if (!n) return;
    auto* label = n->getComponent<eng::Text>();
    if (!label) return;
    label->text = text;
    // The pill hugs its line.
    n->setSize({label->preferredWidth() + kPillPadding, n->size().y});
}
