#pragma once
// The column of bubbles of a chat, built only near what the message area shows. Every line of
// the talk is a row with its height; only the rows within a screen's height above and below the
// visible part have a bubble node. The list's layout group keeps the rest as padding, so the
// column is as tall and scrolls as it would with every bubble built, while a frame lays out a
// screenful of bubbles however long the talk is.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "game/ui/chat/LeftConfig.h"
#include "game/ui/chat/RightConfig.h"

namespace eng {
class Node;
class VerticalLayoutGroup;
}  // namespace eng

struct ChatRow {
    enum class Kind { Role, Player, System };
    Kind kind = Kind::Role;
    LeftConfig left;     // Role
    RightConfig right;   // Player
    std::string notice;  // System
    float height = 0;    // the bubble's height, corrected from the bubble once it is built
};

class ChatMessageList {
public:
    // Builds the bubble of a row as the last child of the content; null when it cannot.
    using Build = std::function<eng::Node*(const ChatRow&)>;

    // `content` carries the vertical layout group; `viewport` is the visible window over it.
    void setup(eng::Node* content, eng::Node* viewport, Build build);
    // Adds a row at the end without building its bubble (a talk being opened; refresh after).
    void add(ChatRow row);
    // Adds a row at the end. Its bubble is built at once when the rows up to the end are built
    // (the end of the talk is in view or near it); returns the bubble then, else null.
    eng::Node* append(ChatRow row);
    // Builds the bubbles near the visible window and drops the others.
    void refresh();

    int rowCount() const { return static_cast<int>(_rows.size()); }
    const ChatRow& row(int i) const { return _rows[static_cast<std::size_t>(i)]; }
    // The rows that have a bubble: [firstBuilt, endBuilt).
    int firstBuilt() const { return _first; }
    int endBuilt() const { return _first + static_cast<int>(_built.size()); }
    // The bubble of a row, null when it is not built.
    eng::Node* bubble(int i) const;
    // Distance of a row's top below the content's top edge.
    float rowTop(int i) const;

private:
    eng::VerticalLayoutGroup* group() const;
    void takeHeightsFromBubbles();
    void rebuildTops(int from);
    void realize(int first, int end);
    eng::Node* buildRow(int i);
    void dropBubble(eng::Weak<eng::Node>& b);
    void applyPadding();

    eng::Weak<eng::Node> _content, _viewport;
    Build _build;
    float _baseTop = 0, _baseBottom = 0;
    std::vector<ChatRow> _rows;
    std::vector<float> _tops;  // rowTop of each row
    int _first = 0;
    std::vector<eng::Weak<eng::Node>> _built;  // bubbles of rows _first, _first + 1, ...
};
