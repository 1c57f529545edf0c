/*
 * Builds small canvas scenes by hand and reads checkLayout() to pin what counts as a layout fault:
 * text leaving its box, a last line of one character, labels that overlap, and a tappable node
 * drawn over part of something on a lower layer. The tests place nodes through the fixture's
 * helpers, join the messages with faults(), then search that string for node paths or expect it to
 * be empty. The scene lives in the global World, so a test that needs a second scene clears it and
 * calls SetUp() again to get a new root before adding nodes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

// Something the player taps, as a button is to the check.
class Tappable : public Component {
public:
    bool catchesPointer() const override { return true; }
    unsigned pointerMask() const override { return PClick; }
};

class LayoutCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Expected line breaks rest on real glyph widths, so with no font to measure by the tests
        // skip instead of failing.
        if (Font::resolvePath("sans").empty()) GTEST_SKIP() << "fonts-wqy-microhei is not installed";
        World::get().clear();
        ComponentRegistry::get();
        root = layer("UIRoot", nullptr, 0);
        // Has to follow the creation of the root layer, since the root canvas must exist before it
        // can be fitted.
        World::get().fitRootCanvases();
    }
    void TearDown() override { World::get().clear(); }

    // A screen of its own sort order (a view), stretched over the root.
    Node* layer(const std::string& name, Node* parent, int order) {
        Node* n = Node::create(name, parent);
        auto* c = n->addComponent<Canvas>();
        c->sortOrder = order;
        // Only a nested canvas overrides sorting; the root has no parent order to step out of.
        c->overrideSorting = parent != nullptr;
        // The root alone carries the scaler; nested layers stretch to their parent and so share
        // its area.
        if (!parent) n->addComponent<CanvasScaler>();
        else n->stretchToParent();
        return n;
    }
    // The font size of 30 makes a Chinese character about 30 units wide, which is what the box
    // widths in the tests are chosen by: 70 holds two characters, 130 holds four.
    Text* label(Node* parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size, bool wrap = true) {
        Node* n = Node::create(name, parent);
        n->anchoredPosition = pos;
        n->setSize(size);
        auto* t = n->addComponent<Text>();
        t->text = text;
        t->fontSize = 30;
        t->wrap = wrap;
        t->alignment = Text::Alignment::MiddleLeft;
        return t;
    }
    // The default colour has alpha 1, so a picture is opaque unless told otherwise; the popup test
    // relies on that to hide the label below.
    Node* picture(Node* parent, const std::string& name, Vec2 pos, Vec2 size, Color c = {1, 1, 1, 1}) {
        Node* n = Node::create(name, parent);
        n->anchoredPosition = pos;
        n->setSize(size);
        n->addComponent<Image>()->color = c;
        return n;
    }
    // Runs the check anew on each call, so it reflects the scene as it stands now. An empty string
    // means no fault.
    std::string faults() {
        std::string all;
        for (const LayoutFault& f : checkLayout()) all += f.message + "\n";
        return all;
    }
    Node* root = nullptr;
};

TEST_F(LayoutCheckTest, ALabelMustKeepItsLinesInsideItsBox) {
    // At 130 wide, four characters (about 120) fit and the other three wrap, giving two lines: too
    // tall for 50, fine for 100. Unwrapped, about 210 units exceed a width of 200.
    struct Case {
        const char* what;
        Vec2 size;
        bool wrap;
        bool fault;
    } cases[] = {
        {"one line with room", {400, 50}, true, false},
        {"unwrapped line wider than its box", {200, 50}, false, true},
        {"two wrapped lines in a one-line box", {130, 50}, true, true},
        {"two wrapped lines in a box for two", {130, 100}, true, false},
    };
    for (const Case& c : cases) {
        World::get().clear();
        // Clearing the world leaves root pointing at a node of the old scene; SetUp() replaces it
        // before label() uses it as a parent.
        SetUp();
        label(root, "caption", "宫中岁月长久远", {0, 0}, c.size, c.wrap);  // seven characters, about 210 units
        const std::string got = faults();
        EXPECT_EQ(!got.empty(), c.fault) << c.what << ": " << got;
        if (c.fault) {
            EXPECT_NE(got.find("UIRoot/caption"), std::string::npos) << got;
        }
    }
}

TEST_F(LayoutCheckTest, OneCharacterAloneOnTheLastLineIsAFault) {
    // A box for two characters: the line breaking cannot give the third company.
    label(root, "caption", "观看视", {0, 0}, {70, 100});
    // Two characters take about 60 of the 70 units and a third would need 90, so it drops to a
    // line of its own.
    EXPECT_NE(faults().find("one character alone on its last line \"视\""), std::string::npos) << faults();
    // Nor does its closing punctuation.
    World::get().clear();
    SetUp();
    label(root, "caption", "好吗？", {0, 0}, {70, 100});
    // The question mark may not start a line, so it takes the character before it down.
    // Punctuation does not count as company, hence the message quotes both.
    EXPECT_NE(faults().find("one character alone on its last line \"吗？\""), std::string::npos) << faults();
    // Where it can, the line breaking brings one more down: no fault.
    World::get().clear();
    SetUp();
    // Six characters need about 180 units and five fit in 160, which would leave one over. Moving
    // a second one down gives lines of four and two.
    label(root, "caption", "观看视频获得", {0, 0}, {160, 100});
    EXPECT_EQ(faults(), "");
}

TEST_F(LayoutCheckTest, OverlappingLabelsAreNamedUnlessAnOpaquePictureHidesOne) {
    label(root, "a", "宫门深深", {0, 0}, {300, 50});
    label(root, "b", "规矩森严", {40, 10}, {300, 50});
    // Both boxes are 300 x 50 and shifted by only 40 and 10, so they share a large area. The
    // message must carry both paths and both texts.
    EXPECT_NE(faults().find("UIRoot/a \"宫门深深\" overlaps UIRoot/b \"规矩森严\""), std::string::npos);

    // A popup's opaque panel over the lower one: only what is on top counts.
    World::get().clear();
    SetUp();
    label(root, "a", "宫门深深", {0, 0}, {300, 50});
    Node* popup = layer("Popup", root, 60);
    // At 600 x 400 the panel covers all of label a (300 x 50), so a no longer counts against b
    // above it.
    picture(popup, "panel", {0, 0}, {600, 400});
    label(popup, "b", "规矩森严", {40, 10}, {300, 50});
    EXPECT_EQ(faults(), "");
}

TEST_F(LayoutCheckTest, AButtonOfAHigherLayerOverPartOfWhatLiesBelowIsAFault) {
    Node* view = layer("View", root, 60);
    label(view, "msg", "入宫第一夜", {0, 0}, {300, 50});
    Node* close = picture(view, "btnClose", {0, -200}, {64, 64});
    close->addComponent<Tappable>();
    Node* bar = layer("TopLayer", root, 110);
    // Taking positions as centres, the tile spans x -110 to -10 and y -50 to 50. It cuts into the
    // message but stays well above the close button, so drawnOver(close) is empty.
    Node* tile = picture(bar, "tile", {-60, 0}, {100, 100});
    tile->addComponent<Tappable>();
    std::string got = faults();
    EXPECT_NE(got.find("UIRoot/TopLayer/tile is drawn over part of UIRoot/View/msg"), std::string::npos) << got;
    EXPECT_TRUE(drawnOver(close).empty());

    tile->anchoredPosition = {20, -200};  // now over half of the close button
    got = faults();
    EXPECT_NE(got.find("UIRoot/TopLayer/tile is drawn over part of UIRoot/View/btnClose"), std::string::npos) << got;
    ASSERT_EQ(drawnOver(close).size(), 1u);
    EXPECT_EQ(drawnOver(close)[0], "UIRoot/TopLayer/tile");

    tile->setActive(false);  // hidden while the popup is open
    EXPECT_EQ(faults(), "");
}

}  // namespace
