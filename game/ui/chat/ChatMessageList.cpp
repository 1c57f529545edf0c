/*
 * Stores a talk's rows and hands their estimated heights to the windowing helper, in the same
 * order, so that an index means the same row in both.
 */
#include "game/ui/chat/ChatMessageList.h"

void ChatMessageList::setup(eng::Node* content, eng::Node* viewport, Build build) {
    _build = std::move(build);
    _window.setup(content, viewport, [this](int i) -> eng::Node* {
        return _build ? _build(_rows[static_cast<std::size_t>(i)]) : nullptr;
    });
}

void ChatMessageList::add(ChatRow row) {
    const float estimate = row.height;
    _rows.push_back(std::move(row));
    _window.add(estimate);
}

eng::Node* ChatMessageList::append(ChatRow row) {
    const float estimate = row.height;
    // Stored before the window is told: append may call the builder at once, and that reads _rows
    // at the new index.
    _rows.push_back(std::move(row));
    return _window.append(estimate);
}
