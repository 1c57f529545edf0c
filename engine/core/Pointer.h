#pragma once
#include "engine/core/Math.h"

namespace eng {

class Node;

// One pointer event, in screen pixels and in design units of the UI root.
struct PointerEvent {
    int pointerId = 0;
    Vec2 screenPos;     // pixels, y down from the top-left of the window
    Vec2 position;      // design units of the UI root, y up from its bottom-left
    Vec2 pressPosition; // design units where the press began
    Vec2 delta;         // design units moved since the previous event of this pointer
    bool dragging = false;
    bool used = false;  // a handler may mark the event as handled
    Node* hit = nullptr;  // topmost node under the pointer now (null: none)
};

}  // namespace eng
