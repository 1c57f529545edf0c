#pragma once
// The layout pass. Components that drive sizes (layout groups and size fitters) register
// themselves, so the pass visits only them and not the whole tree. For each axis, x first so
// that text knows its width before it is asked for its height:
//   1. bottom-up, every group computes the min / preferred / flexible size of its children;
//   2. top-down, size fitters set their node's size, then groups place and size their children.
// So a size-fitted list of auto-sized rows is right in the frame it changed.
//
// A frame's pass runs only when something it reads may have changed. After each pass the layout
// notes all it reads and writes (drivers and their settings, the rects of their nodes and of
// the children they place, what the components on those offer: a label's size follows its
// text, face and width); the next frame compares that note with the world first. A pass that
// found everything already in place (the layout had settled) is not run again until the note
// differs.
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Node;

// What a node offers to the layout along one axis.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

// What a pass read and wrote, as a run of numbers compared whole.
class LayoutNote {
public:
    void clear() { _v.clear(); }
    void add(std::uint32_t x) { _v.push_back(x); }
    void add(bool b) { _v.push_back(b ? 1u : 0u); }
    void add(int x) { _v.push_back(static_cast<std::uint32_t>(x)); }
    void add(float f) {
        std::uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        _v.push_back(u);
    }
    void add(Vec2 p) {
        add(p.x);
        add(p.y);
    }
    void add(const void* p) {
        const auto u = reinterpret_cast<std::uintptr_t>(p);
        _v.push_back(static_cast<std::uint32_t>(u));
        _v.push_back(static_cast<std::uint32_t>(static_cast<std::uint64_t>(u) >> 32));
    }
    bool operator==(const LayoutNote&) const = default;
    void swap(LayoutNote& o) { _v.swap(o._v); }

private:
    std::vector<std::uint32_t> _v;
};

// Base of the components the layout pass drives.
class LayoutDriver : public Component {
public:
    LayoutDriver();
    ~LayoutDriver() override;
    LayoutDriver(const LayoutDriver&) = delete;
    LayoutDriver& operator=(const LayoutDriver&) = delete;

    // Step 1 (groups): work out this node's sizes from its children. axis 0 = x, 1 = y.
    virtual void calculate(int axis) {}
    // Step 2: size this node (fitters) or its children (groups).
    virtual void apply(int axis) {}
    // Groups answer their computed sizes for the node they sit on.
    virtual bool providesSizes() const { return false; }
    virtual LayoutSizes sizes(int axis) const { return {}; }
    // On one node fitters run before groups (a group arranges inside the size fitted to it).
    virtual int applyRank() const { return 1; }
    // Adds every setting calculate and apply read (padding, spacing, fits, ...).
    virtual void noteSettings(LayoutNote& note) const {}
    // Whether the pass places this node's children (their rects and offers are then noted).
    virtual bool placesChildren() const { return false; }
};

// Runs the pass for everything in the world, or only for the drivers in `root`'s subtree (for
// code that needs a layout right away, e.g. to measure a bubble after filling its text).
void runLayout();
void rebuildLayout(Node* root);
// Passes of runLayout that ran, and those left out because nothing had changed (for tests).
long layoutPassesRun();
long layoutPassesSkipped();
// Adds runLayout to Phase::Layout (once).
void installLayout();

// The sizes a node offers: its group's computed sizes, else the largest preferred size of its
// components; a LayoutElement's values override wherever it sets one (>= 0).
LayoutSizes layoutSizes(const Node* n, int axis);
// Nodes skipped by the groups: inactive, dying, or marked with LayoutElement::ignoreLayout.
bool skippedByLayout(const Node* n);

}  // namespace eng
