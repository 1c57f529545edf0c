#pragma once
// Play without a pointer: a focus that the keys (and a gamepad's d-pad, which the input turns
// into the same keys) move over what a player could tap now, drawn as a gold ring on top of
// everything. Tab and Shift+Tab go through the buttons in reading order, the arrows to the
// nearest one that way, Return and Space press the focused one as a tap at its centre would.
// Without a focus Return and Space are left to the views' own keys; Escape always is.
//
// "What a player could tap" is what a finger could: a node answering clicks, shown, with its
// centre on the screen and not covered there by anything that would take the tap.
#include <functional>
#include <vector>

namespace eng {

class Node;
struct KeyPress;

class Focus {
public:
    // The focused node, or null (none yet, or it went away or can no longer be tapped).
    static Node* current();
    static void set(Node* node);
    static void clear();
    // The buttons a player could tap now, in reading order (top to bottom, left to right).
    static std::vector<Node*> candidates();
    // The key handler (Tab, arrows, Return, Space); true when it took the key.
    static bool handleKey(const KeyPress& key);

    // A control that takes Left and Right itself (a slider): returns whether it did.
    static inline std::function<bool(Node*, int step)> adjust;
    // Called with each newly focused node (reading it aloud).
    static inline std::function<void(Node*)> onFocusChanged;
};

}  // namespace eng
