#pragma once
// The layout pass. Components that drive sizes (layout groups and size fitters) register
// themselves, so the pass visits only them and not the whole tree. For each axis, x first so
// that text knows its width before it is asked for its height:
//   1. bottom-up, every group computes the min / preferred / flexible size of its children;
//   2. top-down, size fitters set their node's size, then groups place and size their children.
// So a size-fitted list of auto-sized rows is right in the frame it changed.
#include "engine/core/Component.h"

namespace eng {

class Node;

// What a node offers to the layout along one axis.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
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
};

// Runs the pass for everything in the world, or only for the drivers in `root`'s subtree (for
// code that needs a layout right away, e.g. to measure a bubble after filling its text).
void runLayout();
void rebuildLayout(Node* root);
// Adds runLayout to Phase::Layout (once).
void installLayout();

// The sizes a node offers: its group's computed sizes, else the largest preferred size of its
// components; a LayoutElement's values override wherever it sets one (>= 0).
LayoutSizes layoutSizes(const Node* n, int axis);
// Nodes skipped by the groups: inactive, dying, or marked with LayoutElement::ignoreLayout.
bool skippedByLayout(const Node* n);

}  // namespace eng
