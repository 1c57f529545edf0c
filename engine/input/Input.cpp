/*
 * Turns SDL events, and direct calls to the feeding functions, into queued entries, then replays
 * them in order as callbacks on nodes when process() runs. Pixels become design units during the
 * replay, and the hit test reads the draw list from its end to find the topmost node. A press
 * picks the nodes that will get its release, click and drag; later moves and the release use those
 * weak handles, so a node destroyed in between is passed over. Queue, pointers, key handlers and
 * the hit-test buffer live in one static state.
 */
#include "engine/input/Input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>

#include "engine/core/Canvas.h"
#include "engine/core/DrawList.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Focus.h"

namespace eng {
namespace {

enum class Kind { Down, Move, Up, Wheel, Key };

struct Queued {
    Kind kind;
    int id;
    Vec2 px;
    float dy;
    KeyPress key{};
};

// The mouse's entry outlives its presses, so hover can be followed without a button down; a
// finger's entry is erased when it lifts. The three handlers are chosen at the press and cleared
// by the release at the latest.
struct PointerState {
    bool pressed = false;
    bool dragging = false;
    Vec2 pressPos, lastPos;  // design units
    Weak<Node> upHandler, clickHandler, dragHandler;
    std::vector<Weak<Node>> hovered;  // nodes under the pointer that answer enter/exit, deepest first
};

struct State {
    std::vector<Queued> queue;
    std::map<int, PointerState> pointers;
    std::vector<DrawItem> drawList;  // reused between hit tests
    std::vector<Input::KeyHandler> keyHandlers;
    bool installed = false;
    Vec2 lastMousePixel;
};

State& state() {
    static State s;
    return s;
}

// When several roots qualify, the first one sets the scale between pixels and design units.
Node* rootCanvas() {
    for (auto& r : World::get().roots())
        if (r->activeInHierarchy() && !r->destroyRequested() && r->getComponent<Canvas>() && r->getComponent<CanvasScaler>())
            return r.get();
    return nullptr;
}

bool answers(const Node* n, unsigned bit) {
    for (auto& c : n->components())
        if ((c->pointerMask() & bit) && c->isActiveAndEnabled()) return true;
    return false;
}

// The nearest node from `from` upwards with a component answering `bit`.
Node* handlerFor(Node* from, unsigned bit) {
    // The search starts at `from` itself. A node whose matching component is disabled does not
    // answer, so the event climbs on to its parent.
    for (Node* n = from; n; n = n->parent())
        if (answers(n, bit)) return n;
    return nullptr;
}

void send(Node* n, unsigned bit, PointerEvent& ev, float wheelY = 0) {
    if (!n || n->destroyRequested()) return;
    // Index loop and liveness checks: a handler may add components or destroy things.
    for (size_t i = 0; i < n->components().size(); ++i) {
        // Fetched by index on each pass, because a handler that adds a component can move the
        // list's storage. Setting ev.used does not stop the loop.
        Component* c = n->components()[i].get();
        if (!(c->pointerMask() & bit) || !c->isActiveAndEnabled()) continue;
        switch (bit) {
            case Component::PDown: c->onPointerDown(ev); break;
            case Component::PUp: c->onPointerUp(ev); break;
            case Component::PClick: c->onPointerClick(ev); break;
            case Component::PEnter: c->onPointerEnter(ev); break;
            case Component::PExit: c->onPointerExit(ev); break;
            case Component::PScroll: c->onScroll(ev, wheelY); break;
            default: break;
        }
        if (n->destroyRequested()) return;
    }
}

// Press goes out at pointer down, before it is known whether a drag will follow; a press that
// never passes the threshold gets no End.
enum class DragStep { Press, Begin, Drag, End };
void sendDrag(Node* n, DragStep step, PointerEvent& ev) {
    if (!n || n->destroyRequested()) return;
    for (size_t i = 0; i < n->components().size(); ++i) {
        Component* c = n->components()[i].get();
        if (!(c->pointerMask() & Component::PDrag) || !c->isActiveAndEnabled()) continue;
        if (step == DragStep::Press) c->onDragPress(ev);
        else if (step == DragStep::Begin) c->onBeginDrag(ev);
        else if (step == DragStep::Drag) c->onDrag(ev);
        else c->onEndDrag(ev);
        if (n->destroyRequested()) return;
    }
}

bool insideRect(const Affine& world, const Node* n, Vec2 p) {
    // A node scaled to nothing (the start of a pop-in) covers no point at all.
    const float det = world.a * world.d - world.b * world.c;
    // The determinant is the factor by which the transform scales area, and without one there is
    // no inverse to apply. A scale of 0.001 both ways gives 1e-6 and still counts as visible.
    if (std::fabs(det) < 1e-12f) return false;
    return n->localRect().contains(world.inverse().apply(p));
}

bool insideMasks(const Node* n, Vec2 p) {
    // Starts at the parent, so a node's own mask does not clip the node itself. The point has to
    // lie inside each masking ancestor.
    for (const Node* a = n->parent(); a; a = a->parent()) {
        for (auto& c : a->components()) {
            if (c->masksChildren() && c->isActiveAndEnabled()) {
                if (!insideRect(a->localToWorld(), a, p)) return false;
                // One active mask settles this ancestor: another on the same node would test the
                // same rectangle.
                break;
            }
        }
    }
    return true;
}

bool catches(const Node* n) {
    for (auto& c : n->components())
        if (c->catchesPointer() && c->isActiveAndEnabled()) return true;
    return false;
}

// Compares the chain of nodes from the hit up to its root with the previous chain. A null `hit`
// gives an empty chain, so everything still hovered gets its exit.
void updateHover(PointerState& ps, Node* hit, PointerEvent& ev) {
    std::vector<Weak<Node>> now;
    for (Node* n = hit; n; n = n->parent())
        if (answers(n, Component::PEnter | Component::PExit)) now.emplace_back(n);
    auto contains = [](const std::vector<Weak<Node>>& v, const Node* n) {
        return std::any_of(v.begin(), v.end(), [n](const Weak<Node>& w) { return w.get() == n; });
    };
    const std::vector<Weak<Node>> before = std::move(ps.hovered);
    ps.hovered = now;
    // Exits run from the deepest node outwards, enters from the outermost inwards. Moving from
    // button A to button B in one panel sends an exit to A and an enter to B; the panel is in both
    // chains and gets neither.
    for (const Weak<Node>& w : before)
        if (Node* n = w.get(); n && !contains(now, n)) send(n, Component::PExit, ev);
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (Node* n = it->get(); n && !contains(before, n)) send(n, Component::PEnter, ev);
}

PointerEvent makeEvent(int id, Vec2 px, Vec2 p, const PointerState& ps) {
    PointerEvent ev;
    ev.pointerId = id;
    ev.screenPos = px;
    ev.position = p;
    // Reads `ps` as it stands, so handleDown records the press before calling this and handleUp
    // clears it afterwards.
    ev.pressPosition = ps.pressed ? ps.pressPos : p;
    ev.dragging = ps.dragging;
    return ev;
}

void handleMove(int id, Vec2 px) {
    State& s = state();
    const bool mouse = id == Input::kMouse;
    auto it = s.pointers.find(id);
    if (it == s.pointers.end()) {
        if (!mouse) return;  // a finger exists only while it touches
        it = s.pointers.emplace(id, PointerState{}).first;
    }
    PointerState& ps = it->second;
    const Vec2 p = Input::screenToDesign(px);
    PointerEvent ev = makeEvent(id, px, p, ps);
    // lastPos is kept up to date only during a press, so a hovering mouse reports no delta.
    ev.delta = ps.pressed ? p - ps.lastPos : Vec2{};
    // A finger's move carries no hit and leaves hover as it was at the press.
    if (mouse) {
        ev.hit = Input::hitTest(p);
        updateHover(ps, ev.hit, ev);
    }
    if (!ps.pressed) return;
    ps.lastPos = p;
    // Measured from the press point, not from the previous event, so slow movement adds up: ten
    // moves of 2 units in one direction count as 20.
    if (!ps.dragging && (p - ps.pressPos).length() > Input::dragThreshold) {
        ps.dragging = true;
        ev.dragging = true;
        // From here on the press cannot click, even if the pointer returns to its start, and even
        // if no node takes the drag.
        ps.clickHandler = {};
        Node* drag = ps.dragHandler.get();
        // The press hands over to the drag: a button under the finger lets go while its list scrolls.
        if (Node* up = ps.upHandler.get(); drag && up && up != drag) {
            send(up, Component::PUp, ev);
            // Cleared so that the release does not send this node a second onPointerUp.
            ps.upHandler = {};
        }
        // The handle is read again because the onPointerUp above may have destroyed the node.
        // Begin and Drag share this event, so the delta that crossed the threshold reaches onDrag;
        // the smaller deltas before it were not sent, but pressPosition still gives the whole
        // distance.
        sendDrag(ps.dragHandler.get(), DragStep::Begin, ev);
        sendDrag(ps.dragHandler.get(), DragStep::Drag, ev);
    } else if (ps.dragging) {
        sendDrag(ps.dragHandler.get(), DragStep::Drag, ev);
    }
}

void handleUp(int id, Vec2 px);

void handleDown(int id, Vec2 px) {
    State& s = state();
    // A second down without an up first ends the old press at the new point, so its nodes get
    // their release. This must come before `ps` is taken, since handleUp erases a finger's entry.
    if (auto it = s.pointers.find(id); it != s.pointers.end() && it->second.pressed) handleUp(id, px);
    PointerState& ps = s.pointers[id];
    const Vec2 p = Input::screenToDesign(px);
    ps.pressed = true;
    ps.dragging = false;
    ps.pressPos = ps.lastPos = p;
    PointerEvent ev = makeEvent(id, px, p, ps);
    ev.hit = Input::hitTest(p);
    // For a finger this is where the enter events come from, as its moves do not update hover.
    updateHover(ps, ev.hit, ev);
    // Each handler is looked up on its own, so one press can serve several nodes: on a button
    // inside a scrolling list, the click can belong to the button and the drag to the list.
    ps.upHandler = Weak<Node>(handlerFor(ev.hit, Component::PUp));
    ps.clickHandler = Weak<Node>(handlerFor(ev.hit, Component::PClick));
    ps.dragHandler = Weak<Node>(handlerFor(ev.hit, Component::PDrag));
    sendDrag(ps.dragHandler.get(), DragStep::Press, ev);
    send(handlerFor(ev.hit, Component::PDown), Component::PDown, ev);
}

void handleUp(int id, Vec2 px) {
    State& s = state();
    auto it = s.pointers.find(id);
    if (it == s.pointers.end() || !it->second.pressed) return;
    const Vec2 p = Input::screenToDesign(px);
    if (!(p == it->second.lastPos)) handleMove(id, px);  // the release point counts as a move first
    // Looked up again, because a handler run by the move may have called reset() and emptied the
    // map.
    it = s.pointers.find(id);
    if (it == s.pointers.end()) return;
    PointerState& ps = it->second;
    // Built while the press is still recorded, so pressPosition and dragging describe the press
    // that is ending.
    PointerEvent ev = makeEvent(id, px, p, ps);
    ev.hit = Input::hitTest(p);
    // The handlers are copied and the press is cleared before any callback runs, so a click
    // handler already sees this pointer as released, for example through idle().
    const Weak<Node> up = ps.upHandler, click = ps.clickHandler, drag = ps.dragHandler;
    const bool dragging = ps.dragging;
    ps.pressed = false;
    ps.dragging = false;
    ps.upHandler = ps.clickHandler = ps.dragHandler = {};
    send(up.get(), Component::PUp, ev);
    if (!dragging) {
        // The release must climb to the same clickable node as the press: pressing a button's icon
        // and releasing on its label clicks, sliding off it does not. If onPointerUp destroyed the
        // node, the handle is null and no click is sent.
        if (Node* c = click.get(); c && handlerFor(ev.hit, Component::PClick) == c) send(c, Component::PClick, ev);
    } else {
        sendDrag(drag.get(), DragStep::End, ev);
    }
    if (id != Input::kMouse) {
        // A lifted finger leaves whatever it was over.
        auto again = s.pointers.find(id);
        if (again == s.pointers.end()) return;
        updateHover(again->second, nullptr, ev);
        // Erased by id, not through `again`, because the exit callbacks above may have changed the
        // map.
        s.pointers.erase(id);
    }
}

void handleWheel(Vec2 px, float dy) {
    const Vec2 p = Input::screenToDesign(px);
    PointerEvent ev;
    ev.pointerId = Input::kMouse;
    ev.screenPos = px;
    ev.position = ev.pressPosition = p;
    ev.hit = Input::hitTest(p);
    // The wheel goes to the nearest scrolling node at or above the hit, so it also works over a
    // button inside a list. It neither needs nor changes a pointer's state.
    send(handlerFor(ev.hit, Component::PScroll), Component::PScroll, ev, dy);
}

// Window coordinates to drawable pixels (they differ on high-density screens).
Vec2 windowToScreen(Uint32 windowId, Vec2 p) {
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    if (!w) return p;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    if (ww <= 0 || wh <= 0) return p;
    // In a 375-wide window with a 750-pixel screen, x = 100 becomes 200. An unknown window or an
    // empty size leaves the point unscaled.
    return {p.x * Screen::size.x / static_cast<float>(ww), p.y * Screen::size.y / static_cast<float>(wh)};
}

void handleKey(const KeyPress& key) {
    // A copy: a handler may add or clear handlers.
    const auto handlers = state().keyHandlers;
    // Handlers are asked in the order they were added, and the first to return true keeps the key
    // from the rest.
    for (const auto& h : handlers)
        if (h && h(key)) return;
}

// One name per key: the keypad's Enter and digits fold into the main keys.
std::string keyName(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_KP_ENTER: return "Return";
        case SDLK_KP_1: return "1";
        case SDLK_KP_2: return "2";
        case SDLK_KP_3: return "3";
        default: return SDL_GetKeyName(sym);
    }
}

// Keeps the low 31 bits, so the id is a non-negative int: 0x180000001 becomes 1.
int fingerPointerId(SDL_FingerID f) { return static_cast<int>(static_cast<std::uint64_t>(f) & 0x7fffffff); }

}  // namespace

// These calls only queue. A handler that feeds a down and an up, as the focus does for a tap, sees
// neither delivered until the next process().
void Input::pointerDown(int id, Vec2 px) { state().queue.push_back({Kind::Down, id, px, 0}); }
void Input::pointerMove(int id, Vec2 px) { state().queue.push_back({Kind::Move, id, px, 0}); }
void Input::pointerUp(int id, Vec2 px) { state().queue.push_back({Kind::Up, id, px, 0}); }
void Input::wheel(Vec2 px, float dy) { state().queue.push_back({Kind::Wheel, kMouse, px, dy}); }
void Input::keyDown(const KeyPress& key) { state().queue.push_back({Kind::Key, kMouse, {}, 0, key}); }
void Input::addKeyHandler(KeyHandler handler) { state().keyHandlers.push_back(std::move(handler)); }
void Input::clearKeyHandlers() { state().keyHandlers.clear(); }

// `out` is reset first; on failure it may still hold the modifiers read so far.
bool Input::parseKey(const std::string& text, KeyPress& out) {
    out = {};
    std::string rest = text;
    for (;;) {
        const auto plus = rest.find('+');
        // A plus at the very end is the key itself: "Ctrl++" takes off "Ctrl" and leaves "+" as
        // the name to look up.
        if (plus == std::string::npos || plus + 1 >= rest.size()) break;
        const std::string mod = rest.substr(0, plus);
        if (mod == "Alt") out.alt = true;
        else if (mod == "Ctrl") out.ctrl = true;
        else if (mod == "Shift") out.shift = true;
        else return false;
        rest = rest.substr(plus + 1);
    }
    const SDL_Keycode sym = SDL_GetKeyFromName(rest.c_str());
    if (sym == SDLK_UNKNOWN) return false;
    // Goes through keyName so that the result matches what a real key event carries: "Keypad
    // Enter" also comes out as "Return".
    out.name = keyName(sym);
    return true;
}

// A gamepad plays as the keyboard does: the d-pad moves the focus, A presses, B goes back, and
// the shoulder buttons step through the buttons like Tab and Shift+Tab.
static bool gamepadKey(SDL_GameControllerButton b, KeyPress& key) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: key.name = "Up"; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: key.name = "Down"; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: key.name = "Left"; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: key.name = "Right"; return true;
        case SDL_CONTROLLER_BUTTON_A: key.name = "Return"; return true;
        case SDL_CONTROLLER_BUTTON_B: key.name = "Escape"; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: key.name = "Tab"; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: key.name = "Tab"; key.shift = true; return true;
        default: return false;
    }
}

bool Input::enableGamepads() {
    // SDL counts each initialisation of a subsystem, so one that is already running is not started
    // again.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return true;
    return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

bool Input::handleSdlEvent(const SDL_Event& e) {
    State& s = state();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches come as finger events; their mouse copies are dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            const Vec2 px = windowToScreen(e.button.windowID, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            s.lastMousePixel = px;
            if (e.type == SDL_MOUSEBUTTONDOWN) Focus::clear();  // playing by pointer again: no ring
            if (e.type == SDL_MOUSEBUTTONDOWN) pointerDown(kMouse, px); else pointerUp(kMouse, px);
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            const Vec2 px = windowToScreen(e.motion.windowID, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            s.lastMousePixel = px;
            pointerMove(kMouse, px);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            // preciseY keeps fractions of a notch, as a touchpad sends them. A flipped wheel
            // reports the opposite sign, which is turned back here.
            float dy = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
            const Vec2 px = windowToScreen(e.wheel.windowID, {static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)});
            wheel(px, dy);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;  // a mouse posing as a finger
            // SDL gives finger positions as fractions of the window, so 0.5 across a 750-pixel
            // screen is 375; no window scaling is needed.
            const Vec2 px{e.tfinger.x * Screen::size.x, e.tfinger.y * Screen::size.y};
            const int id = fingerPointerId(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) Focus::clear();
            if (e.type == SDL_FINGERDOWN) pointerDown(id, px);
            else if (e.type == SDL_FINGERUP) pointerUp(id, px);
            else pointerMove(id, px);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // SDL sends button events only for an opened controller. Here `which` is a device
            // index, while in the removal event it is an instance id, hence the different lookup
            // there.
            if (SDL_IsGameController(e.cdevice.which)) SDL_GameControllerOpen(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which)) SDL_GameControllerClose(pad);
            return true;
        case SDL_CONTROLLERBUTTONDOWN: {
            KeyPress key;
            if (!gamepadKey(static_cast<SDL_GameControllerButton>(e.cbutton.button), key)) return false;
            keyDown(key);
            return true;
        }
        case SDL_KEYDOWN: {
            if (e.key.repeat) return true;  // a held key presses once
            KeyPress key;
            key.name = keyName(e.key.keysym.sym);
            key.alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            key.ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
            key.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
            keyDown(key);
            return true;
        }
        default:
            return false;
    }
}

void Input::process() {
    State& s = state();
    // Handlers may feed more events (the runner does); those wait for the next frame.
    std::vector<Queued> batch;
    batch.swap(s.queue);
    for (const Queued& q : batch) {
        switch (q.kind) {
            case Kind::Down: handleDown(q.id, q.px); break;
            case Kind::Move: handleMove(q.id, q.px); break;
            case Kind::Up: handleUp(q.id, q.px); break;
            case Kind::Wheel: handleWheel(q.px, q.dy); break;
            case Kind::Key: handleKey(q.key); break;
        }
    }
    // Swapped back only when no handler queued anything; otherwise the new entries would move into
    // `batch` and be lost with it.
    if (s.queue.empty()) {
        batch.clear();
        s.queue.swap(batch);  // keep the storage
    }
}

// A hovering mouse still counts as idle; a held press or an unprocessed entry does not.
bool Input::idle() {
    const State& s = state();
    if (!s.queue.empty()) return false;
    for (auto& [id, ps] : s.pointers)
        if (ps.pressed) return false;
    return true;
}

// Presses and hovers are dropped without any release, drag end or exit callback. Key handlers and
// the installed mark stay.
void Input::reset() {
    State& s = state();
    s.queue.clear();
    s.pointers.clear();
}

// The draw list is rebuilt on each call, so changes made by an earlier handler in the same batch
// are seen. A node cut off by a mask at this point lets the search go on to what lies beneath. The
// result catches the pointer but need not answer any event itself; callers climb from it with
// handlerFor.
Node* Input::hitTest(Vec2 p) {
    State& s = state();
    buildDrawList(s.drawList);
    for (auto it = s.drawList.rbegin(); it != s.drawList.rend(); ++it) {
        const DrawItem& item = *it;
        if (item.exit || !item.blocksPointers) continue;
        if (!catches(item.node)) continue;
        if (!insideRect(item.world, item.node, p)) continue;
        if (!insideMasks(item.node, p)) continue;
        return item.node;
    }
    return nullptr;
}

// Tests the node's rectangle alone: masks and nodes drawn on top are not considered.
bool Input::containsDesignPoint(const Node* n, Vec2 p) { return n && insideRect(n->localToWorld(), n, p); }

// Pixels per design unit: a 750 by 1334 screen over a 375 by 667 root gives 2 and 2. Without a
// usable root canvas, one unit is one pixel, which also keeps the callers from dividing by zero.
Vec2 Input::canvasScale() {
    const Node* root = rootCanvas();
    if (!root) return {1, 1};
    const Vec2 size = root->size();
    if (size.x <= 0 || size.y <= 0) return {1, 1};
    return {Screen::size.x / size.x, Screen::size.y / size.y};
}

// Flips y as well as scaling: at scale 2 on a screen 1334 high, pixel (100, 334) becomes (50,
// 500).
Vec2 Input::screenToDesign(Vec2 px) {
    const Vec2 s = canvasScale();
    return {px.x / s.x, (Screen::size.y - px.y) / s.y};
}

// The exact reverse of screenToDesign, flipping y after scaling: (50, 500) goes back to (100,
// 334).
Vec2 Input::designToScreen(Vec2 p) {
    const Vec2 s = canvasScale();
    return {p.x * s.x, Screen::size.y - p.y * s.y};
}

Vec2 Input::screenToLocal(const Node* n, Vec2 px) {
    const Vec2 p = screenToDesign(px);
    // Without a node the result stays in design units of the UI root.
    return n ? n->worldToLocal(p) : p;
}

void installInput() {
    State& s = state();
    // A second call must not add the system again, or process() would run twice and deliver
    // entries queued by handlers in the same frame.
    if (s.installed) return;
    s.installed = true;
    Engine::addSystem(Phase::Input, [] { Input::process(); });
    if (SDL_WasInit(SDL_INIT_VIDEO)) Input::enableGamepads();  // a window: its player may hold a gamepad
}

}  // namespace eng
