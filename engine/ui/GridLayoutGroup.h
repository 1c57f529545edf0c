#pragma once
// Places the children in a grid of equal cells, filling rows first from the start corner.
// Template values (besides padding and childAlignment): cellSize [w, h], spacing [x, y],
// startCorner ("UpperLeft", "UpperRight", "LowerLeft", "LowerRight" or 0..3),
// constraint ("Flexible", "FixedColumnCount", "FixedRowCount" or 0..2), constraintCount.
#include "engine/ui/LayoutGroup.h"

namespace eng {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void calculate(int axis) override;
    void apply(int axis) override;
    void noteSettings(LayoutNote& note) const override;
    void readProps(const Props& props) override;

private:
    // Columns and rows of the grid as it is laid out now.
    void cellCounts(int& columns, int& rows) const;
};

}  // namespace eng
