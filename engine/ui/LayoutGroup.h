#pragma once
// Layout groups place the active children of their node. LayoutGroup holds what all of them
// share (padding, alignment, the children gathered for one pass); VerticalLayoutGroup and
// HorizontalLayoutGroup stack children along one axis.
//
// Children placed by a group get their anchors on that axis set to the parent's left / top.
// Template values (all groups): padding ([left, right, top, bottom], one number, or an object
// with those keys), childAlignment ("UpperLeft" ... "LowerRight", or 0..8).
// Stacking groups add: spacing, controlChildWidth, controlChildHeight, childForceExpandWidth,
// childForceExpandHeight, reverseArrangement.
#include <optional>
#include <vector>

#include "engine/ui/Layout.h"

namespace eng {

enum class ChildAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public LayoutDriver {
public:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    bool providesSizes() const override { return true; }
    LayoutSizes sizes(int axis) const override { return _totals[axis]; }
    bool placesChildren() const override { return true; }
    void noteSettings(LayoutNote& note) const override;
    void readProps(const Props& props) override;

protected:
    struct Child {
        Node* node;
        LayoutSizes sizes[2];
    };
    // The children this pass works on (gathered at the x step, kept for the y step).
    void gatherChildren();
    float alignmentOnAxis(int axis) const;
    float paddingOnAxis(int axis) const { return axis == 0 ? padding.horizontal() : padding.vertical(); }
    // Where content of the given size (padding excluded) starts inside this node, from its
    // left (x) or top (y) edge.
    float startOffset(int axis, float requiredWithoutPadding) const;
    // Puts a child at `pos` from the left / top edge; sets its size too when given.
    static void setChildAlongAxis(Node* child, int axis, float pos, std::optional<float> size);

    std::vector<Child> _children;
    LayoutSizes _totals[2];
};

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = true;
    bool controlChildHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    void calculate(int axis) override;
    void apply(int axis) override;
    void noteSettings(LayoutNote& note) const override;
    void readProps(const Props& props) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    LayoutSizes childSizes(const Node* child, int axis) const;
    bool _vertical;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

// Reads a ChildAlignment-like value: a name from `names` or an index below `count`.
int readEnumProp(const Props& props, const char* key, const char* const* names, int count, int def);

}  // namespace eng
