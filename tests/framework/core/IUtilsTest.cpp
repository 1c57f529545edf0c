/*
 * Checks the logical screen size that IUtils::GetScreen works out from eng::Screen::size and the
 * CanvasScaler on a node. root() builds a node with a scaler of 750 x 1334, and the tests then set
 * the global screen size, which the fixture saves before each test and puts back after it. IUtils
 * keeps its last result between calls, so it is reset on both sides of a test.
 */
#include <cmath>

#include "CoreFixture.h"
#include "engine/core/Canvas.h"
#include "engine/core/Screen.h"
#include "framework/views/IUtils.h"

using fw::IUtils;

namespace {

class IUtilsTest : public fwtest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        IUtils::reset();
        saved = eng::Screen::size;
    }
    void TearDown() override {
        eng::Screen::size = saved;
        IUtils::reset();
        CoreTest::TearDown();
    }
    static eng::Node* root(float match) {
        eng::Node* n = eng::Node::create("UIRoot");
        n->addComponent<eng::Canvas>();
        auto* s = n->addComponent<eng::CanvasScaler>();
        s->referenceResolution = {750, 1334};
        s->matchWidthOrHeight = match;
        return n;
    }
    eng::Vec2 saved;
};

TEST_F(IUtilsTest, MatchWidthOrHeightFixesOneSide) {
    eng::Node* width = root(0);
    eng::Node* height = root(1);
    for (eng::Vec2 screen : {eng::Vec2{1080, 2400}, eng::Vec2{1536, 2048}, eng::Vec2{375, 667}}) {
        eng::Screen::size = screen;
        const eng::Vec2 w = IUtils::GetScreen(width);
        EXPECT_FLOAT_EQ(w.x, 750);
        EXPECT_NEAR(w.y, screen.y * 750 / screen.x, 0.01);
        const eng::Vec2 h = IUtils::GetScreen(height);
        EXPECT_FLOAT_EQ(h.y, 1334);
        EXPECT_NEAR(h.x, screen.x * 1334 / screen.y, 0.01);
    }
    eng::Screen::size = {1080, 2400};
    const eng::Vec2 half = IUtils::GetScreen(root(0.5f));
    // Half-way matching scales by the geometric mean of both side ratios: 1.44 and about 1.80 give
    // about 1.61, so 1080 x 2400 becomes about 671 x 1491.
    const float s = std::sqrt((1080.f / 750.f) * (2400.f / 1334.f));
    EXPECT_NEAR(half.x, 1080 / s, 0.01);
    EXPECT_NEAR(half.y, 2400 / s, 0.01);
}

TEST_F(IUtilsTest, WithoutScalerLogsAndKeepsTheLastSize) {
    eng::Node* bare = eng::Node::create("Bare");
    eng::Vec2 v = IUtils::GetScreen(bare);
    EXPECT_FLOAT_EQ(v.x, 750);
    EXPECT_FLOAT_EQ(v.y, 1334);
    EXPECT_TRUE(eng::Log::contains("CanvasScaler not found"));
    EXPECT_FALSE(IUtils::canvasScaling);

    eng::Screen::size = {1000, 1000};
    // Leaves 750 x 750 as the last size, which differs from the 750 x 1334 after a reset, so the
    // two calls without a scaler show which one is kept.
    IUtils::GetScreen(root(0));
    v = IUtils::GetScreen(bare);
    EXPECT_FLOAT_EQ(v.x, 750);
    EXPECT_FLOAT_EQ(v.y, 750);
    v = IUtils::GetScreen(nullptr);
    EXPECT_FLOAT_EQ(v.y, 750);
}

}  // namespace
