// A picture a template shows whole (not as a nine-slice) is drawn near the size it was made at:
// drawn at twice its size or more it shows blurred, soft edges (a small dot stretched into a
// portrait's frame). Pictures meant to stretch are nine-slices.
#include <gtest/gtest.h>

#include <filesystem>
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

bool fixedSize(const Json& n) {
    if (n.value("stretch", false) || !n.contains("size")) return false;
    if (n.contains("anchorMin") && n.contains("anchorMax") && n["anchorMin"] != n["anchorMax"]) return false;
    return true;
}

void collect(const Json& n, const std::string& path, const fs::path& bundles, std::vector<Finding>& out, int& checked) {
    const std::string here = path + "/" + n.value("name", std::string("?"));
    if (fixedSize(n) && n.contains("components"))
        for (const auto& c : n["components"]) {
            if (c.value("type", std::string()) != "Image" || !c.contains("sprite")) continue;
            if (c.value("imageType", std::string("Simple")) == "Sliced") continue;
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
        for (const auto& child : n["children"]) collect(child, here, bundles, out, checked);
}

}  // namespace

TEST(PictureScale, NoWholePictureIsDrawnAtTwiceItsSize) {
    const fs::path bundles = fs::path(PALACE_BUILD_DIR) / "assets" / "Assets" / "Bundles";
    if (!fs::exists(bundles)) GTEST_SKIP() << "the assets are not built";
    const fs::path root = fs::path(PALACE_SOURCE_DIR) / "content" / "templates";
    std::vector<Finding> found;
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        collect(Json::parse(in), fs::relative(entry.path(), root).string(), bundles, found, checked);
    }
    std::string list;
    for (const auto& f : found) list += "\n  " + f.where + " at " + std::to_string(f.scale) + "x";
    EXPECT_TRUE(found.empty()) << found.size() << " picture(s) drawn far above their size:" << list;
    EXPECT_GE(checked, 50) << "the icons of the home page, the messenger and the popups are measured";
}
