/*
 * Writes the minimum or preferred size reported by layoutSizes onto its own node, one axis per
 * call, leaving the size on the other axis as it was.
 */
#include "engine/ui/SizeFitter.h"

#include "engine/assets/Props.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

void SizeFitter::apply(int axis) {
    const Fit fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == Fit::Unconstrained) return;
    Node* n = node();
    const LayoutSizes s = layoutSizes(n, axis);
    const float want = fit == Fit::MinSize ? s.min : s.preferred;
    // Keeps the anchors: with stretched anchors the delta makes up the difference.
    Vec2 size = n->size();
    (axis == 0 ? size.x : size.y) = want;
    n->setSize(size);
}

void SizeFitter::readProps(const Props& p) {
    // The order has to match Fit, because the index found is cast straight to it.
    static const char* const names[] = {"Unconstrained", "MinSize", "PreferredSize"};
    horizontalFit = static_cast<Fit>(readEnumProp(p, "horizontalFit", names, 3, static_cast<int>(horizontalFit)));
    verticalFit = static_cast<Fit>(readEnumProp(p, "verticalFit", names, 3, static_cast<int>(verticalFit)));
}

}  // namespace eng
