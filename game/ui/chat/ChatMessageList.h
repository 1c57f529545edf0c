#pragma once
// The column of bubbles of a chat, built only near what the message area shows (WindowedRows):
// every line of the talk is a row, and only the rows within a screen's height above and below
// the visible part have a bubble node. This list keeps what a row is (its kind and the config
// its bubble is built from); the windowing is WindowedRows'.
#include <functional>
#include <string>
#include <vector>

#include "game/ui/chat/LeftConfig.h"
#include "game/ui/chat/RightConfig.h"
#include "game/ui/common/WindowedRows.h"

namespace eng {
class Node;
}  // namespace eng

struct ChatRow {
    enum class Kind { Role, Player, System };
    Kind kind = Kind::Role;
    LeftConfig left;     // Role
    RightConfig right;   // Player
    std::string notice;  // System
    float height = 0;    // the bubble's estimated height; the list keeps the measured one
};

class ChatMessageList {
public:
    // Builds the bubble of a row as the last child of the content; null when it cannot.
    using Build = std::function<eng::Node*(const ChatRow&)>;

    ChatMessageList() = default;
    // The windowed rows' builder points back at this list.
    ChatMessageList(const ChatMessageList&) = delete;
    ChatMessageList& operator=(const ChatMessageList&) = delete;

    // `content` carries the vertical layout group; `viewport` is the visible window over it.
    void setup(eng::Node* content, eng::Node* viewport, Build build);
    // Adds a row at the end without building its bubble (a talk being opened; refresh after).
    void add(ChatRow row);
    // Adds a row at the end. Its bubble is built at once when the rows up to the end are built
    // (the end of the talk is in view or near it); returns the bubble then, else null.
    eng::Node* append(ChatRow row);
    // Builds the bubbles near the visible window and drops the others.
    void refresh() { _window.refresh(); }

    int rowCount() const { return static_cast<int>(_rows.size()); }
    const ChatRow& row(int i) const { return _rows[static_cast<std::size_t>(i)]; }
    // A row's height: the estimate until its bubble was built, then the bubble's.
    float height(int i) const { return _window.height(i); }
    // The rows that have a bubble: [firstBuilt, endBuilt).
    int firstBuilt() const { return _window.firstBuilt(); }
    int endBuilt() const { return _window.endBuilt(); }
    // The bubble of a row, null when it is not built.
    eng::Node* bubble(int i) const { return _window.node(i); }
    // Distance of a row's top below the content's top edge.
    float rowTop(int i) const { return _window.rowTop(i); }

private:
    Build _build;
    std::vector<ChatRow> _rows;
    WindowedRows _window;
};
