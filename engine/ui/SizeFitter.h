#pragma once
// Sizes its own node to what the node offers the layout (see layoutSizes): its group's size,
// else its largest component's preferred size (a text's, an image's), with LayoutElement
// overrides. Template values: horizontalFit, verticalFit ("Unconstrained", "MinSize",
// "PreferredSize" or 0..2).
#include "engine/ui/Layout.h"

namespace eng {

class SizeFitter : public LayoutDriver {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void apply(int axis) override;
    int applyRank() const override { return 0; }
    void noteSettings(LayoutNote& note) const override {
        note.add(static_cast<int>(horizontalFit));
        note.add(static_cast<int>(verticalFit));
    }
    void readProps(const Props& props) override;
};

}  // namespace eng
