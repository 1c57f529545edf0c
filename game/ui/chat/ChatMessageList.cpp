#include "game/ui/chat/ChatMessageList.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/LayoutGroup.h"

namespace {
// Bubbles are kept this many viewport heights above and below the visible part, so that a
// frame's scrolling never shows a row before its bubble is there.
constexpr float kKeptScreens = 1.0f;
}  // namespace

void ChatMessageList::setup(eng::Node* content, eng::Node* viewport, Build build) {
    _content = eng::Weak<eng::Node>(content);
    _viewport = eng::Weak<eng::Node>(viewport);
    _build = std::move(build);
    if (eng::VerticalLayoutGroup* g = group()) {
        _baseTop = g->padding.top;
        _baseBottom = g->padding.bottom;
    }
}

eng::VerticalLayoutGroup* ChatMessageList::group() const {
    eng::Node* c = _content.get();
    return c ? c->getComponent<eng::VerticalLayoutGroup>() : nullptr;
}

eng::Node* ChatMessageList::bubble(int i) const {
    if (i < _first || i >= endBuilt()) return nullptr;
    return _built[static_cast<std::size_t>(i - _first)].get();
}

float ChatMessageList::rowTop(int i) const {
    if (i < 0 || _rows.empty()) return _baseTop;
    if (i >= rowCount()) {
        const eng::VerticalLayoutGroup* g = group();
        return _tops.back() + _rows.back().height + (g ? g->spacing : 0);
    }
    return _tops[static_cast<std::size_t>(i)];
}

void ChatMessageList::rebuildTops(int from) {
    const eng::VerticalLayoutGroup* g = group();
    const float spacing = g ? g->spacing : 0;
    _tops.resize(_rows.size());
    for (std::size_t i = static_cast<std::size_t>(std::max(0, from)); i < _rows.size(); ++i)
        _tops[i] = i == 0 ? _baseTop : _tops[i - 1] + _rows[i - 1].height + spacing;
}

void ChatMessageList::add(ChatRow row) {
    _rows.push_back(std::move(row));
    rebuildTops(rowCount() - 1);
}

eng::Node* ChatMessageList::append(ChatRow row) {
    const bool endIsBuilt = endBuilt() == rowCount();
    add(std::move(row));
    eng::Node* made = nullptr;
    if (endIsBuilt) {
        made = buildRow(rowCount() - 1);
        _built.emplace_back(made);
        if (_built.size() == 1) _first = rowCount() - 1;
    }
    takeHeightsFromBubbles();
    applyPadding();
    return made;
}

void ChatMessageList::refresh() {
    eng::Node* content = _content.get();
    eng::Node* viewport = _viewport.get();
    if (!content || !viewport || _rows.empty()) return;
    takeHeightsFromBubbles();
    // The content's top sits at the viewport's top edge, moved up by its anchored Y.
    const float viewTop = content->anchoredPosition.y;
    const float viewHeight = viewport->size().y;
    const float from = viewTop - viewHeight * kKeptScreens;
    const float to = viewTop + viewHeight * (1 + kKeptScreens);
    // First row ending below `from`, first row starting at or below `to`.
    int first = 0;
    {
        auto it = std::upper_bound(_tops.begin(), _tops.end(), from);
        first = static_cast<int>(it - _tops.begin()) - 1;
        first = std::clamp(first, 0, rowCount() - 1);
        if (_tops[static_cast<std::size_t>(first)] + _rows[static_cast<std::size_t>(first)].height < from && first + 1 < rowCount()) ++first;
    }
    int end = static_cast<int>(std::lower_bound(_tops.begin(), _tops.end(), to) - _tops.begin());
    end = std::clamp(end, first + 1, rowCount());
    realize(first, end);
    applyPadding();
}

void ChatMessageList::realize(int first, int end) {
    const int oldFirst = _first, oldEnd = endBuilt();
    if (first == oldFirst && end == oldEnd) return;
    if (_built.empty() || end <= oldFirst || first >= oldEnd) {
        // Nothing in common: a new run of bubbles.
        for (auto& b : _built) dropBubble(b);
        _built.clear();
        _first = first;
        for (int i = first; i < end; ++i) _built.emplace_back(buildRow(i));
        return;
    }
    // Drop what left the window, on both sides.
    while (_first < first) {
        dropBubble(_built.front());
        _built.erase(_built.begin());
        ++_first;
    }
    while (endBuilt() > end) {
        dropBubble(_built.back());
        _built.pop_back();
    }
    // Grow at the top, nearest row first, each new bubble first among its siblings.
    std::vector<eng::Weak<eng::Node>> above;
    for (int i = _first - 1; i >= first; --i) {
        eng::Node* n = buildRow(i);
        if (n) n->setAsFirstSibling();
        above.emplace_back(n);
    }
    std::reverse(above.begin(), above.end());
    _built.insert(_built.begin(), above.begin(), above.end());
    _first = first;
    // Grow at the bottom.
    for (int i = endBuilt(); i < end; ++i) _built.emplace_back(buildRow(i));
}

eng::Node* ChatMessageList::buildRow(int i) {
    return _build ? _build(_rows[static_cast<std::size_t>(i)]) : nullptr;
}

void ChatMessageList::dropBubble(eng::Weak<eng::Node>& b) {
    if (eng::Node* n = b.get()) {
        n->setActive(false);
        eng::Node::destroy(n);
    }
    b = {};
}

void ChatMessageList::takeHeightsFromBubbles() {
    // A bubble may grow after it was built (a voice line shows its transcript).
    int changedFrom = -1;
    for (int i = _first; i < endBuilt(); ++i) {
        eng::Node* n = bubble(i);
        if (!n) continue;
        ChatRow& r = _rows[static_cast<std::size_t>(i)];
        const float h = n->size().y;
        if (h != r.height) {
            r.height = h;
            if (changedFrom < 0) changedFrom = i + 1;
        }
    }
    if (changedFrom >= 0) rebuildTops(changedFrom);
}

void ChatMessageList::applyPadding() {
    eng::VerticalLayoutGroup* g = group();
    if (!g) return;
    if (_built.empty() || _rows.empty()) {
        g->padding.top = _baseTop;
        g->padding.bottom = _baseBottom;
        return;
    }
    // The rows without a bubble stand as padding: each with its height and the spacing after it.
    g->padding.top = rowTop(_first);
    const int last = endBuilt() - 1;
    const float belowTop = rowTop(last) + _rows[static_cast<std::size_t>(last)].height;
    const float totalBottom = rowTop(rowCount() - 1) + _rows.back().height;
    g->padding.bottom = _baseBottom + (totalBottom - belowTop);
}
