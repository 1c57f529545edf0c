#include "engine/ui/Layout.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutElement.h"

namespace eng {
namespace {

// Never freed: components may be destroyed during static destruction at exit.
std::vector<LayoutDriver*>& drivers() {
    static auto* d = new std::vector<LayoutDriver*>();
    return *d;
}

struct Entry {
    LayoutDriver* driver;
    int depth;
    int rank;
};

long g_passesRun = 0, g_passesSkipped = 0;

// What a component is to the layout, asked once per class (the note asks it of every component
// under a group, every frame).
enum class Role : unsigned char { Element, Driver, Offers };
Role roleOf(const Component* c) {
    struct Slot {
        const std::type_info* type = nullptr;
        Role role = Role::Offers;
    };
    static constexpr std::size_t kSlots = 256;
    static Slot slots[kSlots];
    const std::type_info* type = &typeid(*c);
    std::size_t i = static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 40) & (kSlots - 1);
    for (std::size_t probes = 0; probes < kSlots; ++probes, i = (i + 1) & (kSlots - 1)) {
        if (slots[i].type == type) return slots[i].role;
        if (!slots[i].type) {
            slots[i].type = type;
            slots[i].role = dynamic_cast<const LayoutElement*>(c)  ? Role::Element
                            : dynamic_cast<const LayoutDriver*>(c) ? Role::Driver
                                                                   : Role::Offers;
            return slots[i].role;
        }
    }
    return dynamic_cast<const LayoutElement*>(c) ? Role::Element : dynamic_cast<const LayoutDriver*>(c) ? Role::Driver : Role::Offers;
}

// What layoutSizes and skippedByLayout read on a node, and the rect the pass may write. A
// node's place is written only by a group above it (noted with that group's children): a
// driver's own place (a scrolled list's content) is left out, so that scrolling lays out nothing.
void noteNode(LayoutNote& note, const Node* n, bool place) {
    note.add(n);
    note.add(n->activeSelf());
    note.add(n->destroyRequested());
    note.add(n->anchorMin);
    note.add(n->anchorMax);
    if (place) note.add(n->anchoredPosition);
    note.add(n->sizeDelta);
    note.add(n->pivot);
    for (auto& c : n->components()) {
        note.add(c.get());
        note.add(c->enabled());
        if (!c->enabled()) continue;
        const Role role = roleOf(c.get());
        if (role == Role::Element) {
            const auto* le = static_cast<const LayoutElement*>(c.get());
            note.add(le->ignoreLayout);
            note.add(le->minWidth);
            note.add(le->minHeight);
            note.add(le->preferredWidth);
            note.add(le->preferredHeight);
            note.add(le->flexibleWidth);
            note.add(le->flexibleHeight);
        } else if (role == Role::Driver) {
            // A group's sizes come from its own children, noted with it.
        } else if (auto p = c->preferredSize()) {
            note.add(*p);
        } else {
            note.add(-1.0f);
        }
    }
}

// Everything a whole pass reads and writes.
void noteWorld(LayoutNote& note) {
    note.clear();
    for (LayoutDriver* d : drivers()) {
        note.add(d);
        Node* n = d->node();
        const bool on = n && d->isActiveAndEnabled();
        note.add(on);
        if (!on) continue;
        int depth = 0;
        for (const Node* p = n->parent(); p; p = p->parent()) ++depth;
        note.add(depth);
        note.add(n->size());  // follows the parents' rects up to the screen
        noteNode(note, n, false);
        d->noteSettings(note);
        if (!d->placesChildren()) continue;
        note.add(n->childCount());
        for (int i = 0; i < n->childCount(); ++i) noteNode(note, n->child(i), true);
    }
}

LayoutNote& lastNote() {
    static auto* n = new LayoutNote();
    return *n;
}
bool g_settled = false;  // the last whole pass changed nothing it reads or writes

void run(const Node* root) {
    std::vector<Entry> list;  // this pass's own: a pass never shares its list with another
    for (LayoutDriver* d : drivers()) {
        Node* n = d->node();
        if (!n || !d->isActiveAndEnabled()) continue;
        if (root && n != root && !root->isAncestorOf(n)) continue;
        int depth = 0;
        for (const Node* p = n->parent(); p; p = p->parent()) ++depth;
        list.push_back({d, depth, d->applyRank()});
    }
    if (list.empty()) return;
    std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.rank < b.rank;
    });
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) it->driver->calculate(axis);
        for (Entry& e : list) e.driver->apply(axis);
    }
}

}  // namespace

LayoutDriver::LayoutDriver() { drivers().push_back(this); }

LayoutDriver::~LayoutDriver() {
    auto& d = drivers();
    // The last entry takes the freed slot; registry order does not matter because run sorts by
    // depth and rank.
    auto it = std::find(d.begin(), d.end(), this);
    if (it != d.end()) {
        *it = d.back();
        d.pop_back();
    }
}

void runLayout() {
    static LayoutNote now;
    noteWorld(now);
    if (g_settled && now == lastNote()) {
        ++g_passesSkipped;
        return;
    }
    run(nullptr);
    ++g_passesRun;
    noteWorld(lastNote());
    g_settled = now == lastNote();
}

long layoutPassesRun() { return g_passesRun; }
long layoutPassesSkipped() { return g_passesSkipped; }

void rebuildLayout(Node* root) {
    if (root) run(root);
}

void installLayout() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::addSystem(Phase::Layout, [] { runLayout(); });
}

bool skippedByLayout(const Node* n) {
    if (!n->activeSelf() || n->destroyRequested()) return true;
    for (auto& c : n->components())
        if (auto* le = componentCast<const LayoutElement>(c.get()); le && le->enabled() && le->ignoreLayout) return true;
    return false;
}

LayoutSizes layoutSizes(const Node* n, int axis) {
    LayoutSizes s;
    const LayoutElement* element = nullptr;
    const LayoutDriver* group = nullptr;
    float preferred = 0;
    for (auto& c : n->components()) {
        if (!c->enabled()) continue;
        if (auto* le = componentCast<const LayoutElement>(c.get())) {
            element = le;
        } else if (auto* d = componentCast<const LayoutDriver>(c.get())) {
            if (d->providesSizes() && !group) group = d;
        } else if (auto p = c->preferredSize()) {
            preferred = std::max(preferred, axis == 0 ? p->x : p->y);
        }
    }
    // A group that provides sizes replaces the preferred sizes of the components beside it.
    if (group) s = group->sizes(axis);
    else s.preferred = preferred;
    if (element) {
        const float mn = axis == 0 ? element->minWidth : element->minHeight;
        const float pf = axis == 0 ? element->preferredWidth : element->preferredHeight;
        const float fx = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
        if (mn >= 0) s.min = mn;
        if (pf >= 0) s.preferred = pf;
        if (fx >= 0) s.flexible = fx;
    }
    // A min above the preferred size wins: min 50 with preferred 30 offers 50 for both.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

}  // namespace eng
