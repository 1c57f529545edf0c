/*
 * Checks the UI layout by building small node trees by hand, running the layout pass and comparing
 * the resulting rects. The fixture starts each test with an empty world holding a 300 x 400 panel;
 * tests hang children on it, add groups, fitters or layout elements, call runLayout() and read the
 * result through placed(). Two small components report natural sizes, one fixed and one that
 * depends on the node's current width. One test also compares the pass counters to see whether a
 * pass was run or skipped. The last test only parses template values and runs no layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/assets/Props.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SizeFitter.h"

using namespace eng;

namespace {

// A fixed natural size, like a picture's.
class Sized : public Component {
public:
    explicit Sized(Vec2 s) : _s(s) {}
    std::optional<Vec2> preferredSize() const override { return _s; }

private:
    Vec2 _s;
};

// Wraps like a text: `chars` glyphs of 10 x 20 units, as many lines as the node's width needs.
class FakeText : public Component {
public:
    explicit FakeText(int chars) : chars(chars) {}
    // The width is the unwrapped one, while the height follows from the width the node has at the
    // moment of the call, so the layout must set the width before it asks for the height. 40
    // glyphs are 400 units: at a width of 280 that is 1.43, rounded up to 2 lines, so 40 tall. A
    // node with no width counts as one line, which also avoids a division by zero, and zero glyphs
    // still take one line.
    std::optional<Vec2> preferredSize() const override {
        const float full = 10.0f * static_cast<float>(chars);
        const float w = node()->size().x;
        const float lines = w > 0 ? std::ceil(full / w) : 1;
        return Vec2{full, 20 * std::max(1.0f, lines)};
    }
    int chars;
};

// A child's rect as left / top offsets from its parent's top-left corner, and its size.
struct Placed { float left, top, w, h; };
// The y axis points up, so the top offset is the parent's upper edge minus the child's upper edge.
// Both rects are relative to their own node's pivot, hence the child's position is added first.
// With centred pivots, a 100 x 50 child at (-90, 170) in a 300 x 400 parent gives left = -90 - 50
// + 150 = 10 and top = 200 - (170 + 25) = 5. The node must have a parent.
Placed placed(const Node* n) {
    const Rect pr = n->parent()->localRect();
    const Rect r = n->localRect();
    const Vec2 p = n->localPosition();
    return {p.x + r.x - pr.x, pr.yMax() - (p.y + r.yMax()), r.w, r.h};
}
// Non-fatal checks, so one wrong rect reports all of its wrong values along with the node's name.
// The tolerance absorbs float rounding.
void expectPlaced(const Node* n, Placed want) {
    const Placed got = placed(n);
    EXPECT_NEAR(got.left, want.left, 1e-3f) << n->name();
    EXPECT_NEAR(got.top, want.top, 1e-3f) << n->name();
    EXPECT_NEAR(got.w, want.w, 1e-3f) << n->name();
    EXPECT_NEAR(got.h, want.h, 1e-3f) << n->name();
}

class LayoutTest : public ::testing::Test {
protected:
    // The panel has a parent of its own because placed() and stretched anchors need one. The
    // fixture deletes no nodes itself; clearing the world before and after is its only cleanup,
    // and the raw pointers below must not be used past it.
    void SetUp() override {
        World::get().clear();
        root = Node::create("root");
        root->sizeDelta = {1000, 1000};
        panel = Node::create("panel", root);
        panel->sizeDelta = {300, 400};
    }
    void TearDown() override { World::get().clear(); }
    // Children become siblings in the order of the calls, which is the order a group arranges them
    // in unless it is reversed.
    Node* child(const char* name, Vec2 size) {
        Node* c = Node::create(name, panel);
        c->sizeDelta = size;
        return c;
    }
    Node* root = nullptr;
    Node* panel = nullptr;
};

}  // namespace

// With control and forced expansion off, the group only moves the children and their own sizes
// stay.
TEST_F(LayoutTest, VerticalGroupAppliesPaddingSpacingAndAlignment) {
    Node* a = child("a", {100, 50});
    Node* b = child("b", {60, 30});
    auto* g = panel->addComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, so the inner area is 300 - 30 by 400 - 20.
    g->padding = {10, 20, 5, 15};
    g->spacing = 8;
    g->controlChildWidth = g->controlChildHeight = false;
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    // Expected offsets from the panel's top-left corner. Each child is aligned across the panel by
    // its own width, so MiddleRight leaves 270 - 100 = 170 before a but 270 - 60 = 210 before b.
    // Down the panel the block moves as one: (380 - 88) / 2 = 146 for the middle, and 292 for the
    // lower end.
    struct Case { ChildAlignment al; float aLeft, bLeft, top; };
    // Content is 50 + 8 + 30 = 88 tall; the inner area is 270 x 380.
    const Case cases[] = {
        {ChildAlignment::UpperLeft, 10, 10, 5},
        {ChildAlignment::UpperCenter, 10 + 85, 10 + 105, 5},
        {ChildAlignment::MiddleRight, 10 + 170, 10 + 210, 5 + 146},
        {ChildAlignment::LowerCenter, 10 + 85, 10 + 105, 5 + 292},
    };
    for (const Case& c : cases) {
        g->childAlignment = c.al;
        runLayout();
        expectPlaced(a, {c.aLeft, c.top, 100, 50});
        // b starts 58 below a, which is a's height of 50 plus the spacing of 8.
        expectPlaced(b, {c.bLeft, c.top + 58, 60, 30});
    }
    // Reversed: b first.
    g->childAlignment = ChildAlignment::UpperLeft;
    g->reverseArrangement = true;
    runLayout();
    expectPlaced(b, {10, 5, 60, 30});
    // a now follows b: 5 of padding + 30 + 8 = 43.
    expectPlaced(a, {10, 43, 100, 50});
}

// The children start at 1 x 1, so any larger size they end up with must come from the group.
TEST_F(LayoutTest, ControlledChildrenAreSizedAndFlexibleOnesShareTheRoom) {
    Node* a = child("a", {1, 1});
    a->addComponent<Sized>(Vec2{50, 40});
    Node* b = child("b", {1, 1});
    b->addComponent<Sized>(Vec2{70, 40});
    Node* c = child("c", {1, 1});
    auto* le = c->addComponent<LayoutElement>();
    // c has no natural size of its own, so the layout element supplies both its preferred width
    // and its share of the spare room.
    le->preferredWidth = 30;
    le->flexibleWidth = 2;
    auto* g = panel->addComponent<HorizontalLayoutGroup>();
    g->spacing = 10;
    g->childForceExpandWidth = false;
    g->childForceExpandHeight = true;
    runLayout();
    // Preferred 50 + 70 + 30 + 20 spacing = 170 of 300: c is the only flexible one and takes the rest.
    expectPlaced(a, {0, 0, 50, 400});
    expectPlaced(b, {60, 0, 70, 400});
    // c starts at 50 + 10 + 70 + 10 = 140 and gets its own 30 plus all of the spare 130.
    expectPlaced(c, {140, 0, 160, 400});
    // Every child expands alike when forced.
    g->childForceExpandWidth = true;
    // -1 leaves the value unset, so c no longer carries a larger weight than its siblings and the
    // spare 130 is split in three.
    le->flexibleWidth = -1;
    runLayout();
    EXPECT_NEAR(placed(a).w, 50 + 130.0f / 3, 1e-3f);
    EXPECT_NEAR(placed(c).left + placed(c).w, 300, 1e-3f);
    // Short of room: sizes shrink from preferred towards min (0 here) alike; 65 of the
    // preferred 150 is left after spacing.
    panel->sizeDelta.x = 85;
    runLayout();
    // 85 - 20 of spacing leaves 65, so each width is scaled by 65 / 150: a becomes about 21.7 and
    // b about 30.3. The spacing itself does not shrink.
    EXPECT_NEAR(placed(a).w, 50 * 65.0f / 150, 1e-3f);
    EXPECT_NEAR(placed(b).w, 70 * 65.0f / 150, 1e-3f);
    EXPECT_NEAR(placed(c).left + placed(c).w, 85, 1e-3f);
}

TEST_F(LayoutTest, InactiveAndIgnoredChildrenAreSkipped) {
    Node* a = child("a", {100, 50});
    Node* hidden = child("hidden", {100, 50});
    Node* free = child("free", {100, 50});
    Node* b = child("b", {100, 50});
    hidden->setActive(false);
    // An ignored child stays active but takes no slot and keeps whatever position it was given,
    // unlike the hidden one, which is left out for being inactive.
    free->addComponent<LayoutElement>()->ignoreLayout = true;
    free->anchoredPosition = {7, 7};
    auto* g = panel->addComponent<VerticalLayoutGroup>();
    g->controlChildWidth = g->controlChildHeight = false;
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    runLayout();
    // b follows a directly at 50; counting either skipped child would have pushed it to 100.
    expectPlaced(b, {0, 50, 100, 50});
    EXPECT_EQ(free->anchoredPosition, (Vec2{7, 7}));
    // A laid out child does not gain a layout element of its own by being arranged.
    EXPECT_EQ(a->getComponent<LayoutElement>(), nullptr);
    // A group on an inactive node does nothing.
    panel->setActive(false);
    b->sizeDelta = {1, 1};
    b->anchoredPosition = {3, 3};
    runLayout();
    // Had the group run, it would have moved b back to its slot.
    EXPECT_EQ(b->anchoredPosition, (Vec2{3, 3}));
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    Node* cells[7];
    for (int i = 0; i < 7; ++i) cells[i] = child("c", {1, 1});
    auto* g = panel->addComponent<GridLayoutGroup>();
    g->padding = {5, 5, 10, 10};
    g->cellSize = {80, 50};
    g->spacing = {10, 6};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    // The 1 x 1 cells are resized to cellSize. Columns are 80 + 10 = 90 apart and rows 50 + 6 = 56
    // apart, so cell 4, in row 1 and column 1, sits at 5 + 90 = 95 and 10 + 56 = 66.
    runLayout();
    expectPlaced(cells[0], {5, 10, 80, 50});
    expectPlaced(cells[2], {185, 10, 80, 50});
    expectPlaced(cells[4], {95, 66, 80, 50});
    expectPlaced(cells[6], {5, 122, 80, 50});
    // Axis 1 is the vertical one. Seven cells in three columns need three rows, so the preferred
    // height is 182 even though the last row holds a single cell.
    EXPECT_NEAR(g->sizes(1).preferred, 10 + 3 * 50 + 2 * 6 + 10, 1e-3f);
    // From the lower right: the first cell sits at the bottom right of the used block.
    g->startCorner = GridLayoutGroup::Corner::LowerRight;
    runLayout();
    // Only the order within the block is mirrored, not its place in the panel: the block of 260 x
    // 162 still starts at the upper left padding. Cell 0 takes its last column and row, and cell 6
    // ends up alone in the top row, at the right.
    expectPlaced(cells[0], {185, 122, 80, 50});
    expectPlaced(cells[6], {185, 10, 80, 50});
    // Flexible: as many columns as the width holds (300 - 10 holds three of 80 + 10).
    g->startCorner = GridLayoutGroup::Corner::UpperLeft;
    g->constraint = GridLayoutGroup::Constraint::Flexible;
    panel->sizeDelta.x = 200;  // now only two
    // The inner width is now 190: two columns need 80 + 10 + 80 = 170, a third would need 260. So
    // cell 2 opens the second row.
    runLayout();
    expectPlaced(cells[2], {5, 66, 80, 50});
    expectPlaced(cells[3], {95, 66, 80, 50});
}

TEST_F(LayoutTest, SizeFitterTakesThePreferredSizeOfAComponent) {
    Node* label = child("label", {10, 10});
    label->addComponent<Sized>(Vec2{123, 45});
    auto* f = label->addComponent<SizeFitter>();
    f->horizontalFit = SizeFitter::Fit::PreferredSize;
    runLayout();
    // Only the horizontal axis is fitted, so the height keeps the 10 it was created with.
    EXPECT_EQ(label->size(), (Vec2{123, 10}));
    f->verticalFit = SizeFitter::Fit::PreferredSize;
    // A layout element overrides where it says something.
    label->addComponent<LayoutElement>()->preferredHeight = 60;
    runLayout();
    // The element names a height only, so the width still comes from the Sized component.
    EXPECT_EQ(label->size(), (Vec2{123, 60}));
    f->verticalFit = SizeFitter::Fit::MinSize;
    runLayout();
    // Neither component states a minimum, which therefore counts as 0; the preferred height of 60
    // is not used as a fallback.
    EXPECT_FLOAT_EQ(label->size().y, 0);
}

// The order within a pass matters here: row widths come from the list, row heights from those
// widths, and the list's own height from the row heights. All of it has to be right after a single
// runLayout().
TEST_F(LayoutTest, FittedListOfWrappingRowsIsRightInOneFrame) {
    // A list pinned to the top of the panel, as wide as it, as tall as its rows.
    Node* list = Node::create("list", panel);
    // Anchors stretched along the parent's top edge with a zero sizeDelta give the list the
    // panel's width, and the pivot on its top edge makes it grow downwards.
    list->setAnchors({0, 1}, {1, 1});
    list->pivot = {0.5f, 1};
    list->sizeDelta = {0, 0};
    auto* g = list->addComponent<VerticalLayoutGroup>();
    g->padding = {10, 10, 4, 6};
    g->spacing = 5;
    g->childForceExpandHeight = false;
    list->addComponent<SizeFitter>()->verticalFit = SizeFitter::Fit::PreferredSize;
    const int lengths[] = {5, 40, 12};  // 1, 2 and 1 lines at a width of 280
    Node* rows[3];
    for (int i = 0; i < 3; ++i) {
        rows[i] = Node::create("row", list);
        rows[i]->addComponent<FakeText>(lengths[i]);
    }
    runLayout();
    EXPECT_FLOAT_EQ(rows[1]->size().x, 280);
    EXPECT_FLOAT_EQ(rows[1]->size().y, 40);
    EXPECT_FLOAT_EQ(list->size().y, 4 + 20 + 5 + 40 + 5 + 20 + 6);
    expectPlaced(rows[2], {10, 4 + 20 + 5 + 40 + 5, 280, 20});
    panel->sizeDelta.x = 210;  // now 190 wide: the long row needs three lines
    runLayout();
    EXPECT_FLOAT_EQ(rows[1]->size().y, 60);
    EXPECT_FLOAT_EQ(list->size().y, 4 + 20 + 5 + 60 + 5 + 20 + 6);
}

// A frame's pass is left out only while nothing it reads has changed: each change below must be
// laid out in the frame it happens, and once that is done the next frames lay out nothing.
TEST_F(LayoutTest, StillLayoutIsNotLaidOutAgainAndEveryChangeIs) {
    Node* list = Node::create("list", panel);
    list->setAnchors({0, 1}, {1, 1});
    list->pivot = {0.5f, 1};
    list->sizeDelta = {0, 0};
    auto* g = list->addComponent<VerticalLayoutGroup>();
    g->padding = {10, 10, 4, 6};
    g->spacing = 5;
    g->childForceExpandHeight = false;
    auto* fit = list->addComponent<SizeFitter>();
    fit->verticalFit = SizeFitter::Fit::PreferredSize;
    Node* rows[3];
    FakeText* texts[3];
    const int lengths[] = {5, 40, 12};  // 1, 2 and 1 lines at a width of 280
    for (int i = 0; i < 3; ++i) {
        rows[i] = Node::create("row", list);
        texts[i] = rows[i]->addComponent<FakeText>(lengths[i]);
    }
    // The list's height from its rows' heights, as the group should have it.
    auto listHeight = [&] {
        float h = g->padding.top + g->padding.bottom, n = 0;
        for (Node* r : rows) {
            if (!r->activeSelf()) continue;
            h += r->size().y;
            ++n;
        }
        return h + g->spacing * std::max(0.0f, n - 1);
    };
    // Three calls leave room for a follow-up pass, as a pass may itself change values that the
    // next one compares.
    auto settle = [&] {
        for (int i = 0; i < 3; ++i) runLayout();
    };
    settle();
    ASSERT_FLOAT_EQ(list->size().y, 4 + 20 + 5 + 40 + 5 + 20 + 6);

    // The counters are compared with a snapshot, since their totals include the passes run so far.
    const long runBefore = layoutPassesRun(), skippedBefore = layoutPassesSkipped();
    for (int i = 0; i < 5; ++i) runLayout();
    EXPECT_EQ(layoutPassesRun(), runBefore) << "a still layout was laid out again";
    EXPECT_EQ(layoutPassesSkipped(), skippedBefore + 5);

    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<void()> check;
    };
    // The changes build on each other, so their order matters and the expected numbers include all
    // earlier ones. The spacing case, for example, has a first row of 60 because its text is
    // already 50 glyphs long in a width of 190. An empty check relies on the height comparison in
    // the loop below.
    const Change changes[] = {
        {"the panel narrower", [&] { panel->sizeDelta.x = 210; }, [&] { EXPECT_FLOAT_EQ(rows[1]->size().y, 60); }},
        {"a row's text longer", [&] { texts[0]->chars = 50; }, [&] { EXPECT_FLOAT_EQ(rows[0]->size().y, 60); }},
        {"a row hidden", [&] { rows[2]->setActive(false); }, [] {}},
        {"the spacing", [&] { g->spacing = 9; }, [&] { expectPlaced(rows[1], {10, 4 + 60 + 9, 190, 60}); }},
        {"the padding", [&] { g->padding.top = 30; }, [&] { expectPlaced(rows[0], {10, 30, 190, 60}); }},
        {"a row moved by code is put back", [&] { rows[1]->anchoredPosition.y += 50; },
         [&] { expectPlaced(rows[1], {10, 30 + 60 + 9, 190, 60}); }},
        {"a size override", [&] { rows[0]->addComponent<LayoutElement>()->preferredHeight = 33; },
         [&] { EXPECT_FLOAT_EQ(rows[0]->size().y, 33); }},
        {"the fitter off", [&] { fit->setEnabled(false); list->sizeDelta.y = 7; }, [&] { EXPECT_FLOAT_EQ(list->size().y, 7); }},
        {"the fitter on again", [&] { fit->setEnabled(true); }, [] {}},
        {"a row back", [&] { rows[2]->setActive(true); }, [] {}},
    };
    for (const Change& c : changes) {
        c.make();
        // Exactly one pass before the check: the change has to show in its own frame, not after
        // settling.
        runLayout();
        c.check();
        // With the fitter off the list keeps the height set by code, so it need not match its
        // rows.
        if (fit->enabled()) {
            EXPECT_FLOAT_EQ(list->size().y, listHeight()) << c.what;
        }
        const long run = layoutPassesRun();
        settle();
        runLayout();
        // At most one of these four calls may lay out again; more would mean the passes keep
        // disturbing each other.
        EXPECT_LE(layoutPassesRun() - run, 1) << c.what << ": the layout did not settle";
        const long settled = layoutPassesRun();
        runLayout();
        EXPECT_EQ(layoutPassesRun(), settled) << c.what << ": laid out again with nothing changed";
    }

    // Scrolling moves the list as a whole: nothing inside it needs laying out again.
    const long run = layoutPassesRun();
    const Placed before = placed(rows[1]);
    list->anchoredPosition.y += 120;
    runLayout();
    EXPECT_EQ(layoutPassesRun(), run) << "a moved list was laid out again";
    // placed() measures against the list, not the panel, so the scroll offset drops out.
    EXPECT_FLOAT_EQ(placed(rows[1]).top, before.top);
}

TEST_F(LayoutTest, NestedGroupsReportTheirSizesUpwards) {
    auto* outer = panel->addComponent<VerticalLayoutGroup>();
    // Otherwise the children would share the panel's spare height and the row would not keep the
    // size its own group reports.
    outer->childForceExpandHeight = false;
    Node* row = child("row", {1, 1});
    auto* inner = row->addComponent<HorizontalLayoutGroup>();
    inner->padding = {0, 0, 3, 3};
    inner->childForceExpandWidth = false;
    inner->childForceExpandHeight = false;  // else the row would be flexible and take the room left
    Node* icon = Node::create("icon", row);
    icon->addComponent<Sized>(Vec2{40, 40});
    Node* tall = Node::create("tall", row);
    tall->addComponent<Sized>(Vec2{40, 70});
    Node* after = child("after", {1, 1});
    after->addComponent<Sized>(Vec2{10, 10});
    runLayout();
    // The row's height is its tallest child plus its own vertical padding: 70 + 3 + 3 = 76. The
    // outer group then places the next child from that value.
    EXPECT_FLOAT_EQ(row->size().y, 76);
    expectPlaced(after, {0, 76, 300, 10});
    expectPlaced(tall, {40, 3, 40, 70});
}

TEST_F(LayoutTest, GroupsAndFittersReadTheirTemplateValues) {
    auto* v = panel->addComponent<VerticalLayoutGroup>();
    // Padding may be an array in the order left, right, top, bottom or, as for the grid below, one
    // number for every side. Keys that are absent keep their defaults, as controlChildHeight does
    // here.
    v->readProps(Props(Json::parse(R"({"padding": [1, 2, 3, 4], "spacing": 6, "childAlignment": "MiddleCenter",
        "controlChildWidth": false, "childForceExpandHeight": false, "reverseArrangement": true})")));
    EXPECT_FLOAT_EQ(v->padding.right, 2);
    EXPECT_FLOAT_EQ(v->padding.bottom, 4);
    EXPECT_FLOAT_EQ(v->spacing, 6);
    EXPECT_EQ(v->childAlignment, ChildAlignment::MiddleCenter);
    EXPECT_FALSE(v->controlChildWidth);
    EXPECT_TRUE(v->controlChildHeight);
    EXPECT_FALSE(v->childForceExpandHeight);
    EXPECT_TRUE(v->reverseArrangement);
    auto* g = root->addComponent<GridLayoutGroup>();
    // Enum values can be given by name or by index; index 3 is the lower right corner.
    g->readProps(Props(Json::parse(R"({"padding": 7, "cellSize": [64, 32], "spacing": [2, 3], "startCorner": 3,
        "constraint": "FixedColumnCount", "constraintCount": 4, "childAlignment": "Bogus"})")));
    EXPECT_FLOAT_EQ(g->padding.top, 7);
    EXPECT_EQ(g->cellSize, (Vec2{64, 32}));
    EXPECT_EQ(g->startCorner, GridLayoutGroup::Corner::LowerRight);
    EXPECT_EQ(g->constraint, GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(g->constraintCount, 4);
    EXPECT_EQ(g->childAlignment, ChildAlignment::UpperLeft);  // unknown name: default kept
    Node* n = child("n", {1, 1});
    auto* f = n->addComponent<SizeFitter>();
    f->readProps(Props(Json::parse(R"({"horizontalFit": "PreferredSize", "verticalFit": 1})")));
    EXPECT_EQ(f->horizontalFit, SizeFitter::Fit::PreferredSize);
    EXPECT_EQ(f->verticalFit, SizeFitter::Fit::MinSize);
    auto* le = n->addComponent<LayoutElement>();
    le->readProps(Props(Json::parse(R"({"ignoreLayout": true, "preferredHeight": 33})")));
    EXPECT_TRUE(le->ignoreLayout);
    EXPECT_FLOAT_EQ(le->preferredHeight, 33);
    // An override missing from the template stays at -1, which means it is not set.
    EXPECT_FLOAT_EQ(le->preferredWidth, -1);
}
