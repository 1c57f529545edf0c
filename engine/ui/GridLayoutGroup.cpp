/*
 * Lays children out as a grid of equal cells, one axis at a time. A calculate pass turns the child
 * count, constraint, padding and spacing into size totals, and an apply pass turns the child index
 * into a column and row and sets position and size. The child list is gathered by calculate(0), so
 * that call has to come before the others. In the flexible mode the number of rows follows from
 * the node's current width, so the width must be settled before calculate(1) runs.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Props.h"
#include "engine/core/Node.h"

namespace eng {
namespace {
// Division rounded up, so a partly filled row still counts: 7 children in rows of 3 give (7 + 2) /
// 3 = 3.
int ceilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

// How many cells of `cell` with `gap` between them fit in `room`.
int fitting(float room, float cell, float gap) {
    // A pitch of about zero would divide by zero below, so a huge count stands for no limit.
    if (cell + gap <= 0.001f) return 1 << 20;
    // The last cell needs no gap after it, hence one gap added to the room: room 320, cell 100,
    // gap 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from losing a cell to rounding, and
    // at least one cell is always reported.
    return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
}
}  // namespace

void GridLayoutGroup::noteSettings(LayoutNote& note) const {
    LayoutGroup::noteSettings(note);
    note.add(cellSize);
    note.add(spacing);
    note.add(static_cast<int>(startCorner));
    note.add(static_cast<int>(constraint));
    note.add(constraintCount);
}

void GridLayoutGroup::calculate(int axis) {
    if (axis == 0) gatherChildren();
    const int n = static_cast<int>(_children.size());
    const int fixed = std::max(1, constraintCount);
    if (axis == 0) {
        int minCols = 1, prefCols = 1;
        if (constraint == Constraint::FixedColumnCount) {
            minCols = prefCols = fixed;
        } else if (constraint == Constraint::FixedRowCount) {
            minCols = prefCols = std::max(1, ceilDiv(n, fixed));
        } else {
            // Flexible prefers a roughly square grid: 10 children give ceil(3.16) = 4 columns,
            // while the minimum stays at one.
            prefCols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        }
        // One spacing comes off because n columns have n - 1 gaps: three cells of 100 with spacing
        // 10 take 330 - 10 = 320, plus padding.
        _totals[0].min = padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(minCols) - spacing.x;
        _totals[0].preferred = padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(prefCols) - spacing.x;
        _totals[0].flexible = 0;
    } else {
        int rows = 1;
        if (constraint == Constraint::FixedColumnCount) {
            rows = std::max(1, ceilDiv(n, fixed));
        } else if (constraint == Constraint::FixedRowCount) {
            rows = fixed;
        } else {
            // Must give the same column count as the flexible branch in apply, or the height
            // reserved would not match the rows placed.
            const int cols = fitting(node()->size().x - padding.horizontal(), cellSize.x, spacing.x);
            rows = std::max(1, ceilDiv(n, cols));
        }
        const float h = padding.vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
        _totals[1] = {h, h, 0};
    }
}

// Gives the occupied extent, which apply uses for alignment and for mirroring from the far corner.
// Five fixed columns with 3 children come out as 3 columns and 1 row.
void GridLayoutGroup::cellCounts(int& columns, int& rows) const {
    const int n = static_cast<int>(_children.size());
    const int fixed = std::max(1, constraintCount);
    const Vec2 size = node()->size();
    int x = 1, y = 1;
    if (constraint == Constraint::FixedColumnCount) {
        x = fixed;
        y = std::max(1, ceilDiv(n, x));
    } else if (constraint == Constraint::FixedRowCount) {
        y = fixed;
        x = std::max(1, ceilDiv(n, y));
    } else {
        x = fitting(size.x - padding.horizontal(), cellSize.x, spacing.x);
        y = fitting(size.y - padding.vertical(), cellSize.y, spacing.y);
    }
    // Rows fill first, so a row holds `x` cells; what is actually used may be fewer.
    columns = std::clamp(x, 1, std::max(1, n));
    rows = std::clamp(y, 1, std::max(1, ceilDiv(n, x)));
}

void GridLayoutGroup::apply(int axis) {
    int columns = 1, rows = 1;
    cellCounts(columns, rows);
    const float required = axis == 0 ? static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x
                                     : static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    const float start = startOffset(axis, required);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    // Cells per row as laid out (not clamped to the child count: that only affects centring).
    int perRow = 1;
    {
        const int fixed = std::max(1, constraintCount);
        const int n = static_cast<int>(_children.size());
        if (constraint == Constraint::FixedColumnCount) perRow = fixed;
        else if (constraint == Constraint::FixedRowCount) perRow = std::max(1, ceilDiv(n, fixed));
        else perRow = fitting(node()->size().x - padding.horizontal(), cellSize.x, spacing.x);
    }
    for (size_t i = 0; i < _children.size(); ++i) {
        int col = static_cast<int>(i) % perRow;
        int row = static_cast<int>(i) / perRow;
        // Mirrors within the used columns: with three per row, child 3 has column 0, which becomes
        // 2 when filling from the right.
        if (fromRight) col = columns - 1 - col;
        if (fromBottom) row = rows - 1 - row;
        if (axis == 0) setChildAlongAxis(_children[i].node, 0, start + (cellSize.x + spacing.x) * static_cast<float>(col), cellSize.x);
        else setChildAlongAxis(_children[i].node, 1, start + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}

void GridLayoutGroup::readProps(const Props& p) {
    LayoutGroup::readProps(p);
    cellSize = p.getVec2("cellSize", cellSize);
    spacing = p.getVec2("spacing", spacing);
    // The position in this array is cast to Corner, so the names must stay in the enum's order;
    // the same goes for the constraints below.
    static const char* const corners[] = {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
    startCorner = static_cast<Corner>(readEnumProp(p, "startCorner", corners, 4, static_cast<int>(startCorner)));
    static const char* const constraints[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
    constraint = static_cast<Constraint>(readEnumProp(p, "constraint", constraints, 3, static_cast<int>(constraint)));
    constraintCount = std::max(1, p.getInt("constraintCount", constraintCount));
}

}  // namespace eng
