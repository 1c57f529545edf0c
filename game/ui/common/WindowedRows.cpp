/*
 * Keeps nodes only for the rows of a vertical list near the viewport and lets the layout group's
 * padding stand in for the others. Row heights start as estimates and are corrected from the built
 * nodes; row tops are running sums of them. refresh() takes the heights, finds the range to keep,
 * builds and drops nodes to match, then sets the padding. setup() comes first, then reset() or
 * append() fills the list. The built rows are one unbroken run starting at `_first`.
 */
#include "game/ui/common/WindowedRows.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/LayoutGroup.h"

namespace {
// Rows are kept this many viewport heights above and below the visible part, so that a frame's
// scrolling never shows a row before its node is there.
constexpr float kKeptScreens = 1.0f;
}  // namespace

void WindowedRows::setup(eng::Node* content, eng::Node* viewport, Build build, Drop drop) {
    _content = eng::Weak<eng::Node>(content);
    _viewport = eng::Weak<eng::Node>(viewport);
    _build = std::move(build);
    _drop = std::move(drop);
    if (eng::VerticalLayoutGroup* g = group()) {
        // Read here, before applyPadding() overwrites both values; the row tops and later paddings
        // are counted from them.
        _baseTop = g->padding.top;
        _baseBottom = g->padding.bottom;
    }
}

eng::VerticalLayoutGroup* WindowedRows::group() const {
    eng::Node* c = _content.get();
    return c ? c->getComponent<eng::VerticalLayoutGroup>() : nullptr;
}

void WindowedRows::reset(int count, float estimatedHeight) {
    // The nodes go first, while `_first` still gives the drop handler their old row numbers. No
    // row is built here; refresh() does that.
    for (int i = 0; i < static_cast<int>(_built.size()); ++i) dropNode(_first + i, _built[static_cast<std::size_t>(i)]);
    _built.clear();
    _first = 0;
    _heights.assign(static_cast<std::size_t>(std::max(0, count)), estimatedHeight);
    rebuildTops(0);
    applyPadding();
}

eng::Node* WindowedRows::node(int i) const {
    if (i < _first || i >= endBuilt()) return nullptr;
    return _built[static_cast<std::size_t>(i - _first)].get();
}

float WindowedRows::rowTop(int i) const {
    if (_heights.empty() || i < 0) return _baseTop;
    // Past the end, this is where a next row would start, spacing included.
    if (i >= rowCount()) {
        const eng::VerticalLayoutGroup* g = group();
        return _tops.back() + _heights.back() + (g ? g->spacing : 0);
    }
    return _tops[static_cast<std::size_t>(i)];
}

void WindowedRows::rebuildTops(int from) {
    const eng::VerticalLayoutGroup* g = group();
    const float spacing = g ? g->spacing : 0;
    _tops.resize(_heights.size());
    // Tops before `from` must already be right, since each one builds on the one before it.
    for (std::size_t i = static_cast<std::size_t>(std::max(0, from)); i < _heights.size(); ++i)
        _tops[i] = i == 0 ? _baseTop : _tops[i - 1] + _heights[i - 1] + spacing;
}

void WindowedRows::add(float estimatedHeight) {
    _heights.push_back(estimatedHeight);
    rebuildTops(rowCount() - 1);
}

eng::Node* WindowedRows::append(float estimatedHeight) {
    // Must be asked before the row is added. With rows 4 to 9 of 10 built, the new row 10 gets a
    // node; with only rows 0 to 5 built, it is just recorded and null is returned.
    const bool endIsBuilt = endBuilt() == rowCount();
    add(estimatedHeight);
    eng::Node* made = nullptr;
    if (endIsBuilt) {
        made = _build ? _build(rowCount() - 1) : nullptr;
        _built.emplace_back(made);
        if (_built.size() == 1) _first = rowCount() - 1;
    }
    takeHeightsFromNodes();
    applyPadding();
    return made;
}

void WindowedRows::refresh() {
    eng::Node* content = _content.get();
    eng::Node* viewport = _viewport.get();
    if (!content || !viewport || _heights.empty()) return;
    takeHeightsFromNodes();
    // The content's top sits at the viewport's top edge, moved up by its anchored Y.
    const float viewTop = content->anchoredPosition.y;
    const float viewHeight = viewport->size().y;
    const float from = viewTop - viewHeight * kKeptScreens;
    const float to = viewTop + viewHeight * (1 + kKeptScreens);
    // Finds the last row whose top is at or above `from`. With 50 rows of height 100, no base
    // padding or spacing, a viewport of 300 and a scroll of 500, the range is 200 to 1100, so rows
    // 2 to 10 are kept.
    int first = static_cast<int>(std::upper_bound(_tops.begin(), _tops.end(), from) - _tops.begin()) - 1;
    first = std::clamp(first, 0, rowCount() - 1);
    // When `from` falls in the spacing after that row, the row lies wholly outside and the next
    // one comes first.
    if (_tops[static_cast<std::size_t>(first)] + _heights[static_cast<std::size_t>(first)] < from && first + 1 < rowCount()) ++first;
    int end = static_cast<int>(std::lower_bound(_tops.begin(), _tops.end(), to) - _tops.begin());
    end = std::clamp(end, first + 1, rowCount());
    realize(first, end);
    applyPadding();
}

void WindowedRows::realize(int first, int end) {
    if (first == _first && end == endBuilt() && !_built.empty()) return;
    // Without overlap, as after a long jump, the whole run is replaced. Past this branch the two
    // ranges overlap, so the trimming below leaves at least one node.
    if (_built.empty() || end <= _first || first >= endBuilt()) {
        for (int i = 0; i < static_cast<int>(_built.size()); ++i) dropNode(_first + i, _built[static_cast<std::size_t>(i)]);
        _built.clear();
        _first = first;
        for (int i = first; i < end; ++i) _built.emplace_back(_build ? _build(i) : nullptr);
        return;
    }
    while (_first < first) {
        dropNode(_first, _built.front());
        _built.erase(_built.begin());
        ++_first;
    }
    while (endBuilt() > end) {
        dropNode(endBuilt() - 1, _built.back());
        _built.pop_back();
    }
    // Grow at the top, nearest row first, each new node first among its siblings.
    std::vector<eng::Weak<eng::Node>> above;
    for (int i = _first - 1; i >= first; --i) {
        eng::Node* n = _build ? _build(i) : nullptr;
        if (n) n->setAsFirstSibling();
        above.emplace_back(n);
    }
    // Growing from row 5 up to row 2 collects 4, 3, 2, while `_built` needs 2, 3, 4.
    std::reverse(above.begin(), above.end());
    _built.insert(_built.begin(), above.begin(), above.end());
    _first = first;
    for (int i = endBuilt(); i < end; ++i) _built.emplace_back(_build ? _build(i) : nullptr);
}

void WindowedRows::dropNode(int i, eng::Weak<eng::Node>& n) {
    if (eng::Node* node = n.get()) {
        if (_drop) _drop(i, node);
        node->setActive(false);
        eng::Node::destroy(node);
    }
    n = {};
}

void WindowedRows::takeHeightsFromNodes() {
    // A node may grow after it was built (a voice line shows its transcript); a hidden one keeps
    // the height it had.
    int changedFrom = -1;
    for (int i = _first; i < endBuilt(); ++i) {
        eng::Node* n = node(i);
        if (!n || !n->activeSelf()) continue;
        const float h = n->size().y;
        float& known = _heights[static_cast<std::size_t>(i)];
        if (h != known) {
            known = h;
            // A row's height moves only the rows after it, so its own top stays valid.
            if (changedFrom < 0) changedFrom = i + 1;
        }
    }
    if (changedFrom >= 0) rebuildTops(changedFrom);
}

void WindowedRows::applyPadding() {
    eng::VerticalLayoutGroup* g = group();
    if (!g) return;
    if (_built.empty() || _heights.empty()) {
        g->padding.top = _baseTop;
        g->padding.bottom = _baseBottom + (_heights.empty() ? 0 : rowTop(rowCount()) - _baseTop);
        return;
    }
    // The rows without a node stand as padding: each with its height and the spacing after it.
    g->padding.top = rowTop(_first);
    // With rows 2 to 10 of 50 built, each 100 high without spacing or base padding, the top
    // padding is 200 and the bottom one 5000 - 1100 = 3900, so the content keeps its full height.
    const int last = endBuilt() - 1;
    const float belowTop = rowTop(last) + _heights[static_cast<std::size_t>(last)];
    const float totalBottom = rowTop(rowCount() - 1) + _heights.back();
    g->padding.bottom = _baseBottom + (totalBottom - belowTop);
}
