// The UI kit's nine-slice pictures as built: each has a middle band to stretch in both
// directions, and nothing in that band changes sharply from one row or column to the next
// (a tail or a shine drawn into it is repeated by the stretch as a seam or a bar).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/PngIo.h"

namespace {

namespace fs = std::filesystem;

// Largest step of one channel (alpha-weighted colour, and alpha) between two pixels.
int step(const eng::Pixels& px, int x0, int y0, int x1, int y1) {
    const auto* a = &px.rgba[(static_cast<size_t>(y0) * px.width + x0) * 4];
    const auto* b = &px.rgba[(static_cast<size_t>(y1) * px.width + x1) * 4];
    int worst = std::abs(a[3] - b[3]);
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(a[c] * a[3] / 255 - b[c] * b[3] / 255));
    return worst;
}

// A smooth gradient moves a few levels per pixel; an edge moves far more.
constexpr int kSeam = 40;

}  // namespace

TEST(NineSliceArt, EveryMiddleBandStretchesWithoutASeam) {
    const fs::path bundles = fs::path(PALACE_BUILD_DIR) / "assets" / "Assets" / "Bundles";
    if (!fs::exists(bundles)) GTEST_SKIP() << "the assets are not built";
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(bundles)) {
        const std::string name = entry.path().string();
        if (name.size() < 14 || name.compare(name.size() - 14, 14, ".png.meta.json") != 0) continue;
        const std::string png = name.substr(0, name.size() - 10);
        std::ifstream metaIn(name), pngIn(png, std::ios::binary);
        ASSERT_TRUE(metaIn && pngIn) << name;
        const auto border = nlohmann::json::parse(metaIn)["border"];
        std::stringstream bytes;
        bytes << pngIn.rdbuf();
        const std::string data = bytes.str();
        const auto px = eng::PngIo::decode(data.data(), data.size());
        ASSERT_TRUE(px) << png;
        const int l = border[0], b = border[1], r = border[2], t = border[3];
        const int x0 = l, x1 = px->width - r, y0 = t, y1 = px->height - b;  // rows from the top
        ASSERT_GE(x1 - x0, 2) << png << ": no middle band across";
        ASSERT_GE(y1 - y0, 2) << png << ": no middle band down";
        // The vertical stretch repeats rows y0..y1 over every column; the horizontal one columns.
        for (int y = y0; y + 1 < y1; ++y)
            for (int x = 0; x < px->width; ++x)
                ASSERT_LE(step(*px, x, y, x, y + 1), kSeam) << png << ": rows " << y << "/" << y + 1 << " at x " << x;
        for (int x = x0; x + 1 < x1; ++x)
            for (int y = 0; y < px->height; ++y)
                ASSERT_LE(step(*px, x, y, x + 1, y), kSeam) << png << ": columns " << x << "/" << x + 1 << " at y " << y;
        ++checked;
    }
    EXPECT_GE(checked, 10) << "the UI kit's borders are written beside its pictures";
}
