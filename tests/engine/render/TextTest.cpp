/*
 * Tests the Text component with real fonts, from measuring to drawing to layout. The measuring
 * tests compare sizes with the label's own line height and unwrapped width, so they do not depend
 * on exact font metrics. The drawing test renders headless frames and finds the glyphs by their
 * dark pixels, while the layout test runs passes by hand and watches the size of a fitted row. The
 * tests share one global World, which the fixture clears before and after each of them.
 */
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Props.h"
#include "engine/core/Canvas.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

class TextLabel : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here also skips the test body, but TearDown still runs.
        if (Font::resolvePath("sans").empty()) GTEST_SKIP() << "fonts-wqy-microhei is not installed";
        World::get().clear();
        ComponentRegistry::get();  // the registry names the engine's components (typeName)
    }
    void TearDown() override {
        World::get().clear();
        Screen::size = savedScreen;
    }
    // Read when the fixture is constructed, before SetUp, so TearDown has a valid size to restore
    // even after a skip.
    Vec2 savedScreen = Screen::size;
    // Adds the label under the current parent, which is null until a test sets it; a test that
    // draws must therefore set parent first.
    Text* label(const std::string& s, Vec2 size) {
        Node* n = Node::create("label", parent);
        n->setSize(size);
        auto* t = n->addComponent<Text>();
        t->text = s;
        t->fontSize = 30;
        return t;
    }
    Node* parent = nullptr;
};

TEST_F(TextLabel, FacesResolveAndUnknownOnesFailClearly) {
    EXPECT_FALSE(Font::resolvePath("kai").empty());
    EXPECT_TRUE(Font::get("sans", 30));
    EXPECT_FALSE(Font::get("no-such-face", 30));
    EXPECT_TRUE(Log::contains("Font: face \"no-such-face\" not found"));
}

TEST_F(TextLabel, PreferredSizeWrapsAtTheNodeWidth) {
    Text* t = label("宫中岁月长宫中岁月长", {1000, 50});
    const float oneLine = t->preferredWidth();
    EXPECT_NEAR(oneLine, 300, 30);  // ten characters of about one em each
    const float lh = t->lineHeight();
    EXPECT_GT(lh, 30 * 0.9f);
    EXPECT_EQ(t->lineCount(), 1);
    EXPECT_NEAR(t->preferredSize()->y, lh, 1e-3f);

    // Half of ten characters is five a line, hence two lines. The extra unit keeps rounding from
    // pushing the fifth character down.
    t->node()->setSize({oneLine / 2 + 1, 50});
    EXPECT_EQ(t->lineCount(), 2);
    EXPECT_NEAR(t->preferredSize()->x, oneLine, 1e-3f);  // the width stays the unwrapped one
    EXPECT_NEAR(t->preferredSize()->y, 2 * lh, 1e-3f);
    // The height is asked for a width other than the node's: a fifth of the line plus one unit
    // holds two characters, so ten need five lines.
    EXPECT_NEAR(t->preferredHeightForWidth(oneLine / 5 + 1), 5 * lh, 1e-3f);  // two characters a line
    // A width of 0 means no wrapping, so the answer is one line, not one per character.
    EXPECT_NEAR(t->preferredHeightForWidth(0), lh, 1e-3f);

    // The node is still only half as wide as the text, so a single line shows that wrapping is
    // really off.
    t->wrap = false;
    EXPECT_EQ(t->lineCount(), 1);
    t->lineSpacing = 1.5f;
    EXPECT_NEAR(t->lineHeight(), lh * 1.5f, 1e-3f);
    t->text = "";
    // Empty text takes no room at all, not even the height of one line.
    EXPECT_EQ(*t->preferredSize(), (Vec2{0, 0}));
}

TEST_F(TextLabel, ReadsItsTemplateValues) {
    const Json j = Json::parse(R"({"text":"你好","font":"kai","fontSize":40,"color":"#A61B29","alignment":"LowerRight",
        "wrap":false,"lineSpacing":1.2,"raycastTarget":true})");
    Text* t = label("", {100, 100});
    t->readProps(Props(j));
    EXPECT_EQ(t->text, "你好");
    EXPECT_EQ(t->font, "kai");
    EXPECT_FLOAT_EQ(t->fontSize, 40);
    EXPECT_EQ(t->color, Color::fromHex(0xA61B29));
    EXPECT_EQ(t->alignment, Text::Alignment::LowerRight);
    EXPECT_FALSE(t->wrap);
    EXPECT_FLOAT_EQ(t->lineSpacing, 1.2f);
    EXPECT_TRUE(t->catchesPointer());
    EXPECT_EQ(t->typeName(), std::string("Text"));
    EXPECT_FALSE(Text::parseAlignment("Centre"));
}

// Bounds of the pixels darker than the paper.
Rect inkBounds(const Pixels& p) {
    // The minimums start past the far edges and the maximums at -1, so the first dark pixel sets
    // all four. If x1 is still -1 at the end, nothing was dark.
    int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1;
    // Only the first byte of each pixel, red, is compared, so the ink must be low in red.
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.rgba[(static_cast<size_t>(y) * p.width + x) * 4] < 0xA0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // The bounds are inclusive, hence the + 1: ink in column 5 alone gives a width of 1 and an
    // xMax of 6.
    return x1 < 0 ? Rect{} : Rect{float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
}

TEST_F(TextLabel, DrawsInsideItsRectByAlignmentAndCachesTheTexture) {
    auto backend = RenderBackend::createHeadless(375, 667);
    ASSERT_TRUE(backend);
    parent = Node::create("UIRoot");
    parent->addComponent<Canvas>();
    parent->addComponent<CanvasScaler>();
    World::get().fitRootCanvases();
    // A 400 x 200 box centred on the screen: pixels x 87..287, y 283..383.
    Text* t = label("宫", {400, 200});
    t->color = {0, 0, 0, 1};
    t->alignment = Text::Alignment::UpperLeft;
    backend->renderFrame();
    Rect ink = inkBounds(backend->readPixels());
    ASSERT_GT(ink.w, 5);
    EXPECT_GE(ink.x, 87);
    EXPECT_LT(ink.x, 87 + 10);
    EXPECT_GE(ink.y, 283);
    EXPECT_LT(ink.y, 283 + 12);
    EXPECT_FALSE(t->lastDrawReusedTexture());

    backend->renderFrame();
    EXPECT_TRUE(t->lastDrawReusedTexture());
    // Red at 0.2 is about 51 of 255, well under the 0xA0 (160) limit, so inkBounds still sees the
    // glyph in the later frames.
    t->color = {0.2f, 0, 0, 1};  // a tint does not need new glyphs
    backend->renderFrame();
    EXPECT_TRUE(t->lastDrawReusedTexture());

    t->alignment = Text::Alignment::LowerRight;
    backend->renderFrame();
    EXPECT_FALSE(t->lastDrawReusedTexture());
    ink = inkBounds(backend->readPixels());
    EXPECT_LE(ink.xMax(), 287);
    EXPECT_GT(ink.xMax(), 287 - 10);
    EXPECT_LE(ink.yMax(), 383);
    EXPECT_GT(ink.yMax(), 383 - 15);

    t->text = "宫殿";
    backend->renderFrame();
    EXPECT_FALSE(t->lastDrawReusedTexture());
    // ink still holds the single character's bounds. The factor is below 2 because the blank
    // margins around glyphs do not scale with the ink.
    EXPECT_GT(inkBounds(backend->readPixels()).w, ink.w * 1.6f);
}

// A label tells the layout of every change to its text or face through the strings' write
// counts: a still label is not laid out again, and a new text (even one of the same length) or
// face resizes its fitted row in the frame it is set.
TEST_F(TextLabel, FittedRowFollowsEveryChangeOfItsTextAndFaceAtOnce) {
    parent = Node::create("root");
    parent->sizeDelta = {2000, 2000};
    Node* row = Node::create("row", parent);
    auto* fit = row->addComponent<SizeFitter>();
    fit->horizontalFit = fit->verticalFit = SizeFitter::Fit::PreferredSize;
    auto* t = row->addComponent<Text>();
    t->text = "宫";
    t->fontSize = 30;
    // Lets the layout settle first, so that the pass counter read below belongs to a label at
    // rest.
    for (int i = 0; i < 3; ++i) runLayout();
    const float one = row->size().x;
    ASSERT_GT(one, 10);
    const long run = layoutPassesRun();
    runLayout();
    EXPECT_EQ(layoutPassesRun(), run) << "a still label was laid out again";

    t->text = "宫殿";
    runLayout();
    EXPECT_NEAR(row->size().x, 2 * one, 2);
    t->text = "一";  // one character again, of another width
    runLayout();
    // The small allowance lets both characters have the same advance; what must be gone is the
    // two-character width.
    const float narrow = row->size().x;
    EXPECT_LT(narrow, one + 0.01f);
    // Appending in place has to be noticed just like an assignment.
    t->text += "\n二";
    runLayout();
    EXPECT_NEAR(row->size().y, 2 * t->lineHeight(), 0.5f);
    const float sansHeight = row->size().y;
    t->font = "kai";
    runLayout();
    EXPECT_NE(row->size().y, sansHeight) << "the face changed: its line height differs";
    t->fontSize = 60;
    // lineHeight() is read after the change, so the row must match two lines at the new size of
    // 60.
    runLayout();
    EXPECT_NEAR(row->size().y, 2 * t->lineHeight(), 0.5f);
}

}  // namespace
