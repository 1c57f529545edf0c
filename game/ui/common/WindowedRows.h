#pragma once
// A long list of rows built only near what its viewport shows (the circle's feed, the chat's
// column of bubbles). Every row has a height, estimated until its node is built and measured;
// only the rows within a screen's height above and below the visible part have a node. The
// list's layout group keeps the rest as padding, so the content is as tall and scrolls as it
// would with every row built, while a frame lays out a screenful however many rows there are.
#include <functional>
#include <vector>

#include "engine/core/Weak.h"

namespace eng {
class Node;
class VerticalLayoutGroup;
}  // namespace eng

class WindowedRows {
public:
    // Builds row `i`'s node as the last child of the content; null when it cannot.
    using Build = std::function<eng::Node*(int i)>;
    // Called for a built row's node just before it is destroyed.
    using Drop = std::function<void(int i, eng::Node* node)>;

    // `content` carries the vertical layout group; `viewport` is the visible window over it.
    void setup(eng::Node* content, eng::Node* viewport, Build build, Drop drop = {});
    // `count` rows of `estimatedHeight` each, none built yet (refresh builds the visible ones).
    void reset(int count, float estimatedHeight);
    // Adds a row at the end without building its node (a list being filled; refresh after).
    void add(float estimatedHeight);
    // Adds a row at the end. Its node is built at once when the rows up to the end are built
    // (the end of the list is in view or near it); returns the node then, else null.
    eng::Node* append(float estimatedHeight);
    // Builds the rows near the visible window and drops the others.
    void refresh();

    int rowCount() const { return static_cast<int>(_heights.size()); }
    // The rows that have a node: [firstBuilt, endBuilt).
    int firstBuilt() const { return _first; }
    int endBuilt() const { return _first + static_cast<int>(_built.size()); }
    // The node of a row, null when it is not built.
    eng::Node* node(int i) const;
    // A row's height: the estimate until its node was built, then the node's measured height.
    float height(int i) const { return _heights[static_cast<std::size_t>(i)]; }
    // Distance of a row's top below the content's top edge.
    float rowTop(int i) const;

private:
    eng::VerticalLayoutGroup* group() const;
    void takeHeightsFromNodes();
    void rebuildTops(int from);
    void realize(int first, int end);
    void dropNode(int i, eng::Weak<eng::Node>& n);
    void applyPadding();

    eng::Weak<eng::Node> _content, _viewport;
    Build _build;
    Drop _drop;
    float _baseTop = 0, _baseBottom = 0;
    std::vector<float> _heights, _tops;
    int _first = 0;
    std::vector<eng::Weak<eng::Node>> _built;  // nodes of rows _first, _first + 1, ...
};
