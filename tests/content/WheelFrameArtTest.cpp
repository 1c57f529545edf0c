// The wheels' gold ring as built: round all the way, inside its 680 x 680 picture. A ring
// drawn past the picture's edge is cut flat on four sides where it meets them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/PngIo.h"

TEST(WheelFrameArt, TheRingStaysInsideItsPictureAndIsRoundAllTheWay) {
    const std::filesystem::path png = std::filesystem::path(PALACE_BUILD_DIR) / "assets/Assets/Bundles/Images/lottery/frame.png";
    if (!std::filesystem::exists(png)) GTEST_SKIP() << "the art is not built";
    std::ifstream in(png, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    const auto px = eng::PngIo::decode(data.data(), data.size());
    ASSERT_TRUE(px);
    ASSERT_EQ(px->width, 680);
    ASSERT_EQ(px->height, 680);
    auto alpha = [&](int x, int y) { return px->rgba[(static_cast<size_t>(y) * px->width + x) * 4 + 3]; };
    // Nothing on the picture's outermost two rows and columns: the ring ends before them.
    for (int i = 0; i < 680; ++i)
        for (int d : {0, 1, 678, 679}) {
            ASSERT_EQ(alpha(i, d), 0) << "at " << i << "," << d;
            ASSERT_EQ(alpha(d, i), 0) << "at " << d << "," << i;
        }
    // The ring itself is there at every angle, as wide all round (its outer edge at the same
    // distance from the centre, within three pixels).
    float nearest = 1e9f, farthest = 0;
    for (int k = 0; k < 72; ++k) {
        const float t = static_cast<float>(k) * 5.0f * 3.14159265f / 180.0f;
        int outer = 0;
        for (int r = 300; r < 340; ++r) {
            const int x = 340 + static_cast<int>(std::lround(r * std::sin(t))), y = 340 - static_cast<int>(std::lround(r * std::cos(t)));
            if (x >= 0 && x < 680 && y >= 0 && y < 680 && alpha(x, y) > 200) outer = r;
        }
        EXPECT_GT(outer, 320) << "no ring at " << k * 5 << " degrees";
        nearest = std::min(nearest, static_cast<float>(outer));
        farthest = std::max(farthest, static_cast<float>(outer));
    }
    EXPECT_LE(farthest - nearest, 3.0f);
}
