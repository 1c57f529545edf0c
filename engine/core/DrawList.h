#pragma once
// The order in which nodes are drawn (and, reversed, hit by the pointer): root canvases and
// override-sorting canvases by sort order, ties in tree order; inside a canvas, tree order.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Node;

struct DrawItem {
    Node* node = nullptr;
    Affine world;        // local to design units
    float alpha = 1;     // product of canvas groups above and on the node
    int sortOrder = 0;
    bool exit = false;   // true: the matching "after children" step of `node`
    bool blocksPointers = true;  // false below a canvas group that does not block
};

std::vector<DrawItem> buildDrawList();
// Same list into a vector the caller keeps, so that its storage is reused frame after frame.
void buildDrawList(std::vector<DrawItem>& out);

}  // namespace eng
