#pragma once
// Pointer input. The window loop (SDL events), the scenario runner and tests feed raw pointer
// events; they are queued and handled in order in the Input phase of the next frame. Each event
// is hit-tested against the draw list (topmost first) and sent to the nearest node, from the hit
// node upwards, whose components answer that kind of event.
//
// Pointer ids: the mouse is `kMouse` (-1, left button only); touches use their finger id.
// Screen pixels have y down from the window's top-left; design units are those of the root
// canvas (y up from its bottom-left).
//
// Keys: a key press is queued with the pointer events and, in its turn, offered to the key
// handlers in the order they were added until one takes it. Keys are named as SDL names them
// ("Escape", "Return", "Space", "1", "F11"); the keypad's Enter and digits count as the main ones.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Pointer.h"
#include "engine/core/Weak.h"

union SDL_Event;

namespace eng {

class Node;

struct KeyPress {
    std::string name;  // "Escape", "Return", "Space", "1", "F11", ...
    bool alt = false, ctrl = false, shift = false;
};

class Input {
public:
    static constexpr int kMouse = -1;
    // Movement (design units) after which a press becomes a drag and no longer clicks.
    static inline float dragThreshold = 10;

    // Raw feed.
    static void pointerDown(int id, Vec2 screenPixel);
    static void pointerMove(int id, Vec2 screenPixel);
    static void pointerUp(int id, Vec2 screenPixel);
    static void wheel(Vec2 screenPixel, float dy);  // dy > 0: wheel turned away from the user
    // Mouse buttons, motion and wheel, key presses (not repeats), SDL_FINGER* events and game
    // controllers (opened as they are plugged in; their d-pad, A, B and shoulder buttons press
    // the keys Up/Down/Left/Right, Return, Escape, Tab and Shift+Tab); other events are ignored.
    // Returns whether the event was taken.
    static bool handleSdlEvent(const SDL_Event& e);
    // Starts SDL's game controller support (the window does at start); false when SDL cannot.
    static bool enableGamepads();

    // A key press, handled in order with the pointer events.
    static void keyDown(const KeyPress& key);
    // Parses "Escape", "Alt+Return", "Ctrl+Shift+F11", ...; false for a name SDL does not know.
    static bool parseKey(const std::string& text, KeyPress& out);
    // A key handler returns whether it took the key. Handlers stay across reset().
    using KeyHandler = std::function<bool(const KeyPress&)>;
    static void addKeyHandler(KeyHandler handler);
    static void clearKeyHandlers();

    // Handles everything queued so far (the Input phase calls this).
    static void process();
    // No pointer is held and nothing is waiting in the queue.
    static bool idle();
    // Forgets pointers and queued events (tests, restart).
    static void reset();

    // Topmost node that a pointer at this design point would hit, or null.
    static Node* hitTest(Vec2 designPoint);
    // Whether a design point lies on `n`'s rect (rotation and scale included).
    static bool containsDesignPoint(const Node* n, Vec2 designPoint);
    // The same for a screen pixel (drop targets test where a finger let go).
    static bool containsScreenPoint(const Node* n, Vec2 screenPixel) { return containsDesignPoint(n, screenToDesign(screenPixel)); }

    // Conversions through the root canvas's scale.
    static Vec2 screenToDesign(Vec2 screenPixel);
    static Vec2 designToScreen(Vec2 designPoint);
    static Vec2 screenToLocal(const Node* n, Vec2 screenPixel);
    // Pixels per design unit on each axis (1 when there is no root canvas).
    static Vec2 canvasScale();
};

// Adds the input system to Phase::Input (once; later calls do nothing).
void installInput();

}  // namespace eng
