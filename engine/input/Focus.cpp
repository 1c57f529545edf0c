#include "engine/input/Focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/LayoutCheck.h"

namespace eng {
namespace {

// The ring around the focused node: drawn last, over every view.
constexpr float kRingWidth = 6;
constexpr int kRingSortOrder = 1 << 20;
const Color kRingColor = Color::fromHex(0xD4A84B);
const Color kRingInner = Color::fromHex(0x7A1220);

Weak<Node>& focused() {
    static Weak<Node> n;
    return n;
}

bool answersClick(const Node* n) {
    for (const auto& c : n->components())
        if ((c->pointerMask() & Component::PClick) && c->isActiveAndEnabled()) return true;
    return false;
}

Vec2 centreOf(const Node* n) {
    const Rect r = worldBounds(n);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// A press at the node's centre would reach it: the topmost hit there or a node below it, with
// no other clickable node in between.
bool tappable(Node* n) {
    if (!n || !n->activeInHierarchy() || !answersClick(n)) return false;
    const Vec2 c = centreOf(n);
    const Vec2 px = Input::designToScreen(c);
    if (px.x < 0 || px.y < 0 || px.x >= Screen::size.x || px.y >= Screen::size.y) return false;
    for (Node* h = Input::hitTest(c); h; h = h->parent())
        if (answersClick(h)) return h == n;
    return false;
}

void collect(Node* n, std::vector<Node*>& out) {
    if (!n->activeInHierarchy()) return;
    if (tappable(n)) out.push_back(n);
    for (int i = 0; i < n->childCount(); ++i) collect(n->child(i), out);
}

class FocusRing : public Component {
public:
    void draw(Renderer& r, const Affine&, float alpha) override {
        Node* n = Focus::current();
        if (!n) return;
        const Rect b = worldBounds(n);
        frame(r, {b.x - kRingWidth, b.y - kRingWidth, b.w + 2 * kRingWidth, b.h + 2 * kRingWidth}, kRingWidth, kRingColor, alpha);
        frame(r, {b.x - 1, b.y - 1, b.w + 2, b.h + 2}, 2, kRingInner, alpha);
    }

private:
    static void frame(Renderer& r, const Rect& o, float w, Color c, float alpha) {
        c.a *= alpha;
        const Rect sides[4] = {{o.x, o.y, o.w, w}, {o.x, o.y + o.h - w, o.w, w}, {o.x, o.y, w, o.h}, {o.x + o.w - w, o.y, w, o.h}};
        for (const Rect& s : sides) {
            const Vec2 q[4] = {{s.x, s.y}, {s.x + s.w, s.y}, {s.x + s.w, s.y + s.h}, {s.x, s.y + s.h}};
            r.drawQuad(nullptr, q, {0, 0, 1, 1}, c);
        }
    }
};

// The ring lives on the focused node's root, made the first time something there is focused.
void ensureRing(Node* focusedNode) {
    Node* root = focusedNode ? focusedNode->root() : nullptr;
    if (!root || root->findChild("FocusRing")) return;
    Node* n = Node::create("FocusRing", root);
    n->stretchToParent();
    auto* canvas = n->addComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortOrder = kRingSortOrder;
    n->addComponent<FocusRing>();
}

Node* firstOf(const std::vector<Node*>& list) { return list.empty() ? nullptr : list.front(); }

// The nearest candidate from `from` in direction (dx, dy): distance along the way counts once,
// distance across it twice, so that a button straight ahead wins over one off to the side.
Node* nearest(Node* from, const std::vector<Node*>& list, float dx, float dy) {
    const Vec2 a = centreOf(from);
    Node* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Node* n : list) {
        if (n == from) continue;
        const Vec2 b = centreOf(n);
        const float along = (b.x - a.x) * dx + (b.y - a.y) * dy;
        if (along <= 1) continue;
        const float across = std::fabs((b.x - a.x) * dy - (b.y - a.y) * dx);
        const float score = along + 2 * across;
        if (score < bestScore) bestScore = score, best = n;
    }
    return best;
}

void tapAtCentre(Node* n) {
    const Vec2 px = Input::designToScreen(centreOf(n));
    Input::pointerDown(Input::kMouse, px);
    Input::pointerUp(Input::kMouse, px);
}

}  // namespace

Node* Focus::current() {
    Node* n = focused().get();
    if (n && !n->destroyRequested() && tappable(n)) return n;
    return nullptr;
}

void Focus::set(Node* node) {
    const bool changed = focused().get() != node;
    focused() = Weak<Node>(node);
    if (!node) return;
    ensureRing(node);
    if (changed && onFocusChanged) onFocusChanged(node);
}

void Focus::clear() { focused() = Weak<Node>(); }

std::vector<Node*> Focus::candidates() {
    std::vector<Node*> out;
    for (auto& r : World::get().roots())
        if (r && r->activeInHierarchy()) collect(r.get(), out);
    // Reading order: rows from the top (a few units of slack), then from the left.
    std::stable_sort(out.begin(), out.end(), [](Node* a, Node* b) {
        const Vec2 ca = centreOf(a), cb = centreOf(b);
        if (std::fabs(ca.y - cb.y) > 8) return ca.y > cb.y;
        return ca.x < cb.x;
    });
    return out;
}

bool Focus::handleKey(const KeyPress& key) {
    if (key.alt || key.ctrl) return false;
    const std::string& k = key.name;
    const bool tab = k == "Tab", press = k == "Return" || k == "Space";
    const bool arrow = k == "Up" || k == "Down" || k == "Left" || k == "Right";
    if (!tab && !press && !arrow) return false;
    Node* now = current();
    if (press) {
        if (!now) return false;
        if (adjust && adjust(now, 0)) return true;  // a slider is not pressed
        tapAtCentre(now);
        return true;
    }
    if (arrow && now && adjust && (k == "Left" || k == "Right") && adjust(now, k == "Left" ? -1 : 1)) return true;
    const std::vector<Node*> list = candidates();
    if (list.empty()) return true;
    Node* next = nullptr;
    if (!now) {
        next = (tab && key.shift) ? list.back() : firstOf(list);
    } else if (tab) {
        auto it = std::find(list.begin(), list.end(), now);
        const long i = it - list.begin(), n = static_cast<long>(list.size());
        next = list[static_cast<std::size_t>(((key.shift ? i - 1 : i + 1) % n + n) % n)];
    } else {
        const float dx = k == "Left" ? -1.0f : k == "Right" ? 1.0f : 0.0f;
        const float dy = k == "Down" ? -1.0f : k == "Up" ? 1.0f : 0.0f;
        next = nearest(now, list, dx, dy);
        if (!next) next = now;  // the edge of the screen: the focus stays
    }
    set(next);
    return true;
}

}  // namespace eng
