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

}  // namespace
}  // namespace app
