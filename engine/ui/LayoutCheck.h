#pragma once
// Checks a frame the way a reader sees it. A label counts when it is drawn: active, with text,
// not faded out, not clipped away by a mask, and not hidden under an opaque picture drawn after
// it. For those labels:
// - its lines stay inside its own rect (a wrapped label taller than its box overflows too);
// - a wrapped label does not leave one character alone on its last line;
// - no two of them overlap;
// - no button of a higher layer (a side tile over a screen) is drawn over part of it.
// Faults name the nodes by path, so that a scenario failure says what to fix.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Node;

struct LayoutFault {
    std::string message;
};

// The whole frame as it would be drawn now (every UI root).
std::vector<LayoutFault> checkLayout();

// Whatever visible is drawn over part of `node`'s rect from a higher layer (a later canvas):
// the paths of those nodes, empty when the node is clear. For things a player must tap or read
// that are not labels (an icon, a close button's picture).
std::vector<std::string> drawnOver(const Node* node);

// A node's rect in design units (its axis-aligned bounds when rotated or scaled).
Rect worldBounds(const Node* node);

}  // namespace eng
