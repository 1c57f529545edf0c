// The intro's comic panels as built: a figure standing in a panel stands inside its gold frame.
// The band between the outer gold edge and the faint inner line holds only the dark night or
// floor of the scene; a hem or a lantern reaching into it crosses the frame. The two close-ups
// (6: her hands on the tablet, 7: her face) are cut by the frame on purpose.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/PngIo.h"

namespace {

namespace fs = std::filesystem;

// The panels' frame (content/art/tools/gen_story.py): a 5 px gold edge centred 4 px in, a thin
// line 12 px in. The band between them is 7 to 10 px from each side.
constexpr int kBandFrom = 7, kBandTo = 10;
// The night and floor of every panel are darker than this; the figures and props are lighter.
constexpr int kDark = 90;

int luma(const eng::Pixels& px, int x, int y) {
    const auto* p = &px.rgba[(static_cast<size_t>(y) * px.width + x) * 4];
    return (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000 * p[3] / 255;
}

}  // namespace

TEST(StoryPanelArt, NothingCrossesThePanelFrame) {
    const fs::path dir = fs::path(PALACE_BUILD_DIR) / "assets" / "Assets" / "Bundles" / "Images" / "Story";
    if (!fs::exists(dir)) GTEST_SKIP() << "the assets are not built";
    for (int n : {1, 2, 3, 4, 5, 8}) {
        SCOPED_TRACE("panel " + std::to_string(n));
        std::ifstream in(dir / (std::to_string(n) + ".png"), std::ios::binary);
        ASSERT_TRUE(in);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string data = bytes.str();
        const auto px = eng::PngIo::decode(data.data(), data.size());
        ASSERT_TRUE(px);
        const int w = px->width, h = px->height;
        std::string crossed;
        // The bottom, where the figures stand, and the sides below the sky (stars may sit in the
        // top band of a night sky).
        for (int y = h - 1 - kBandTo; y <= h - 1 - kBandFrom; ++y)
            for (int x = 30; x < w - 30; ++x)
                if (luma(*px, x, y) > kDark && crossed.empty()) crossed = "bottom at " + std::to_string(x) + "," + std::to_string(y);
        for (int y = h / 2; y < h - 30; ++y)
            for (int d = kBandFrom; d <= kBandTo; ++d)
                for (int x : {d, w - 1 - d})
                    if (luma(*px, x, y) > kDark && crossed.empty()) crossed = "side at " + std::to_string(x) + "," + std::to_string(y);
        EXPECT_TRUE(crossed.empty()) << "something light crosses the frame: " << crossed;
    }
}
