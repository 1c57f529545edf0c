// A picture a template shows whole (not as a nine-slice) is drawn near the size it was made at:
// drawn at twice its size or more it shows blurred, soft edges (a small dot stretched into a
// portrait's frame). Pictures meant to stretch are nine-slices. The other way round, a picture
// made at more than twice the largest size it is drawn at only costs memory and loading time
// (a 1500 x 2668 map is 15 MiB decoded).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/PngIo.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Larger than this and the picture's edges blur even on a small window.
constexpr float kMaxScale = 2.0f;

struct Finding {
    std::string where;
    float scale;
};

// The largest size, in design units, each picture is drawn at whole by a template (its node's
// size: the views animate the scales, popping pieces in from 0 and swelling them past 1).
using DrawnSizes = std::map<std::string, std::pair<float, float>>;

bool fixedSize(const Json& n) {
    if (n.value("stretch", false) || !n.contains("size")) return false;
    if (n.contains("anchorMin") && n.contains("anchorMax") && n["anchorMin"] != n["anchorMax"]) return false;
    return true;
}

void collect(const Json& n, const std::string& path, const fs::path& bundles, std::vector<Finding>& out, int& checked,
             DrawnSizes& drawn) {
    const std::string here = path + "/" + n.value("name", std::string("?"));
    if (fixedSize(n) && n.contains("components"))
        for (const auto& c : n["components"]) {
            if (c.value("type", std::string()) != "Image" || !c.contains("sprite")) continue;
            if (c.value("imageType", std::string("Simple")) == "Sliced") continue;
            auto& largest = drawn[c["sprite"].get<std::string>()];
            largest.first = std::max(largest.first, n["size"][0].get<float>());
            largest.second = std::max(largest.second, n["size"][1].get<float>());
            const fs::path png = bundles / c["sprite"].get<std::string>();
            std::ifstream in(png, std::ios::binary);
            if (!in) continue;  // a picture of another bundle (backgrounds, figures) loaded by code
            std::stringstream bytes;
            bytes << in.rdbuf();
            const std::string data = bytes.str();
            const auto px = eng::PngIo::decode(data.data(), data.size());
            if (!px || px->width <= 0 || px->height <= 0) continue;
            const float w = n["size"][0].get<float>(), h = n["size"][1].get<float>();
            const float scale = std::max(w / static_cast<float>(px->width), h / static_cast<float>(px->height));
            ++checked;
            if (scale >= kMaxScale) out.push_back({here + " (" + c["sprite"].get<std::string>() + ")", scale});
        }
    if (n.contains("children"))
        for (const auto& child : n["children"]) collect(child, here, bundles, out, checked, drawn);
}

}  // namespace

fs::path bundles() { return fs::path(PALACE_BUILD_DIR) / "assets" / "Assets" / "Bundles"; }

// Every template's whole pictures: those drawn at twice their size or more, how many were
// measured, and the largest size each is drawn at.
void measureTemplates(std::vector<Finding>& found, int& checked, DrawnSizes& drawn) {
    const fs::path root = fs::path(PALACE_SOURCE_DIR) / "content" / "templates";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        collect(Json::parse(in), fs::relative(entry.path(), root).string(), bundles(), found, checked, drawn);
    }
}

TEST(PictureScale, NoWholePictureIsDrawnAtTwiceItsSize) {
    if (!fs::exists(bundles())) GTEST_SKIP() << "the assets are not built";
    std::vector<Finding> found;
    int checked = 0;
    DrawnSizes drawn;
    measureTemplates(found, checked, drawn);
    std::string list;
    for (const auto& f : found) list += "\n  " + f.where + " at " + std::to_string(f.scale) + "x";
    EXPECT_TRUE(found.empty()) << found.size() << " picture(s) drawn far above their size:" << list;
    EXPECT_GE(checked, 50) << "the icons of the home page, the messenger and the popups are measured";
}

TEST(PictureScale, NoShippedPictureIsMadeAtMoreThanTwiceItsLargestDrawnSize) {
    if (!fs::exists(bundles())) GTEST_SKIP() << "the assets are not built";
    std::vector<Finding> ignored;
    int checked = 0;
    DrawnSizes drawn;
    measureTemplates(ignored, checked, drawn);
    // Pictures the code puts into template nodes that name no picture, at the largest node they
    // fill: a home background fills the screen; a map card fills the reward popup's frame
    // (240 x 320 less its 6-unit margin), larger than the pavilion's slots and the wheel's cells.
    const std::pair<const char*, std::pair<float, float>> byCode[] = {{"Backgrounds/type1", {750, 1334}},
                                                                     {"Backgrounds/type2", {228, 308}}};
    for (const auto& [folder, size] : byCode)
        for (const auto& entry : fs::directory_iterator(bundles() / folder)) {
            if (entry.path().extension() != ".png") continue;
            auto& largest = drawn[fs::relative(entry.path(), bundles()).string()];
            largest = {std::max(largest.first, size.first), std::max(largest.second, size.second)};
        }
    std::string list;
    int measured = 0;
    for (const auto& [sprite, size] : drawn) {
        std::ifstream in(bundles() / sprite, std::ios::binary);
        if (!in) continue;
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string data = bytes.str();
        const auto px = eng::PngIo::decode(data.data(), data.size());
        if (!px) continue;
        ++measured;
        if (px->width > 2 * size.first + 1 || px->height > 2 * size.second + 1)
            list += "\n  " + sprite + ": " + std::to_string(px->width) + "x" + std::to_string(px->height) + " drawn at most at " +
                    std::to_string(static_cast<int>(size.first)) + "x" + std::to_string(static_cast<int>(size.second));
    }
    EXPECT_TRUE(list.empty()) << "pictures made far larger than they are drawn:" << list;
    EXPECT_GE(measured, 50) << "the pictures the templates draw are measured";
}
