#include <gtest/gtest.h>

#include "app/WindowPlacement.h"

namespace app {
namespace {

struct FitCase {
    const char* screen;
    WindowRect usable, expected;
};

TEST(WindowPlacement, FitsTheLargestPortraitSizeInsideTheUsableArea) {
    const FitCase cases[] = {
        // Landscape desktop with a 40-pixel panel on top: the height decides.
        {"1920x1080 with a panel", {0, 40, 1920, 1040}, {0, 0, 558, 992}},
        // A portrait tablet: the width decides.
        {"800x1280", {0, 0, 800, 1280}, {0, 0, 693, 1232}},
        {"narrow 400x1200", {0, 0, 400, 1200}, {0, 0, 400, 711}},
        // Smaller than the minimum: the whole area, never past its edges.
        {"tiny 200x300", {0, 0, 200, 300}, {0, 0, 200, 252}},
        // A second screen to the right keeps its offset.
        {"second 1280x1024", {1920, 0, 1280, 1024}, {0, 0, 549, 976}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.screen);
        const WindowRect r = fitPortrait(c.usable);
        EXPECT_EQ(r.w, c.expected.w);
        EXPECT_EQ(r.h, c.expected.h);
        EXPECT_GE(r.x, c.usable.x);
        EXPECT_GE(r.y, c.usable.y);
        EXPECT_LE(r.x + r.w, c.usable.x + c.usable.w);
        EXPECT_LE(r.y + r.h, c.usable.y + c.usable.h);
        if (r.h > kMinWindowHeight) {
            EXPECT_NEAR(static_cast<double>(r.w) / r.h, 9.0 / 16.0, 0.01);
        }
    }
}

TEST(WindowPlacement, SavedRectIsKeptOnAScreenAndRefittedOffIt) {
    const std::vector<WindowRect> areas{{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
    // On the second screen: kept as it was.
    EXPECT_EQ(chooseWindowRect(areas, WindowRect{2000, 50, 500, 900}), (WindowRect{2000, 50, 500, 900}));
    // Hanging over the right edge of the first screen: moved back inside.
    EXPECT_EQ(chooseWindowRect(areas, WindowRect{1700, 100, 400, 700}), (WindowRect{1520, 100, 400, 700}));
    // Taller than the screen now is: shrunk to its height.
    EXPECT_EQ(chooseWindowRect(areas, WindowRect{10, 0, 600, 1400}).h, 1040 - kFrameAllowance);
    // The screen it was on is gone, or it is below the minimum: the fitted size on the first screen.
    EXPECT_EQ(chooseWindowRect(areas, WindowRect{5000, 50, 500, 900}), fitPortrait(areas[0]));
    EXPECT_EQ(chooseWindowRect(areas, WindowRect{10, 10, 100, 100}), fitPortrait(areas[0]));
    EXPECT_EQ(chooseWindowRect(areas, std::nullopt), fitPortrait(areas[0]));
}

// After full screen the window manager gives back the old size: the window and its frame are
// brought inside the screen, moved before they are shrunk, and left alone when they fit.
TEST(WindowPlacement, AFrameOffTheScreenIsBroughtInside) {
    const FrameBorders b{20, 1, 1, 1};
    const WindowRect screen{0, 0, 1920, 1080};
    const struct { const char* what; WindowRect client, expected; } cases[] = {
        {"fits: kept", {100, 40, 558, 992}, {100, 40, 558, 992}},
        {"1032 high at y 68 on 1080: moved up", {681, 68, 580, 1032}, {681, 47, 580, 1032}},
        {"taller than the screen: shrunk to it", {681, 68, 580, 1100}, {681, 20, 580, 1059}},
        {"title bar above the top: moved down", {300, 5, 500, 900}, {300, 20, 500, 900}},
        {"past the right edge: moved left", {1700, 100, 400, 700}, {1519, 100, 400, 700}},
        {"wider than the screen: the screen's width less the frame", {-50, 100, 2000, 700}, {1, 100, 1918, 700}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowRect r = fitFrameInside(c.client, b, screen);
        EXPECT_EQ(r, c.expected);
        EXPECT_GE(r.x - b.left, screen.x);
        EXPECT_GE(r.y - b.top, screen.y);
        EXPECT_LE(r.x + r.w + b.right, screen.x + screen.w);
        EXPECT_LE(r.y + r.h + b.bottom, screen.y + screen.h);
    }
    // A second screen keeps its offset.
    EXPECT_EQ(fitFrameInside({1900, 900, 500, 900}, b, {1920, 0, 1280, 1024}), (WindowRect{1921, 123, 500, 900}));
}

}  // namespace
}  // namespace app
