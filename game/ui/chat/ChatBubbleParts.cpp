/*
 * Finds parts of a bubble by path and sizes its text label. The two small helpers accept a null
 * root or a missing path and then do nothing or return null, while fillBubbleLabel needs a real
 * root.
 */
#include "game/ui/chat/ChatBubbleParts.h"

#include "engine/core/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Text.h"
#include "game/ui/chat/ChatLayout.h"

namespace chat {

eng::Text* textAt(eng::Node* root, const char* path) {
    eng::Node* n = root ? root->find(path) : nullptr;
    return n ? n->getComponent<eng::Text>() : nullptr;
}

void setActive(eng::Node* root, const char* path, bool on) {
    if (eng::Node* n = root ? root->find(path) : nullptr) n->setActive(on);
}

void fillBubbleLabel(eng::Node* root, const std::string& text) {
    eng::Node* content = root->find("content");
    eng::Node* labelNode = root->find("content/label");
    if (!content || !labelNode) return;
    if (auto* fitter = labelNode->getComponent<eng::SizeFitter>()) {
        // From 15 UTF-16 units on, the fitter must let go of the width first, or the layout pass
        // would replace the 440.85 set here with the text's own width.
        if (bubbleHasFixedWidth(text)) {
            fitter->horizontalFit = eng::SizeFitter::Fit::Unconstrained;
            labelNode->setSize({kFixedLabelWidth, labelNode->size().y});
        } else {
            fitter->horizontalFit = eng::SizeFitter::Fit::PreferredSize;
        }
    }
    if (auto* label = labelNode->getComponent<eng::Text>()) label->text = text;
    // Twice: the content fits the label, which is sized in the same pass.
    eng::rebuildLayout(content);
    eng::rebuildLayout(content);
}

}  // namespace chat
