#pragma once
// Helpers the bubbles share: finding parts by path and sizing a text label in its bubble.
#include <string>

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace chat {

eng::Text* textAt(eng::Node* root, const char* path);
void setActive(eng::Node* root, const char* path, bool on);
// Sets "content/label" to `text` with the width rule of the bubbles and lays the content out.
void fillBubbleLabel(eng::Node* root, const std::string& text);

}  // namespace chat
