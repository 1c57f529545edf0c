// The palace's table against its art: no two pieces of furniture overlap where a player taps,
// and each rubbish heap shows what its task names.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/datas/PalaceRules.h"

namespace {

// A file that cannot be opened gives an empty string rather than an error: houseTable's parse then
// throws, and artSize finds no width, which the overlap test reports with the picture's name.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string art(const std::string& picture) { return readFile(std::string(PALACE_SOURCE_DIR) + "/content/art/Furniture/hh_" + picture + ".svg"); }

// The first match in the text wins and the search is not tied to the root element, so the
// picture's own width and height must come before any stroke-width. A missing or non-numeric size
// gives 0.
palace::Point artSize(const std::string& picture) {
    const std::string svg = art(picture);
    std::smatch w, h;
    std::regex_search(svg, w, std::regex("width=\"([0-9.]+)\""));
    std::regex_search(svg, h, std::regex("height=\"([0-9.]+)\""));
    return {w.empty() ? 0 : std::stof(w[1]), h.empty() ? 0 : std::stof(h[1])};
}

nlohmann::json houseTable() { return nlohmann::json::parse(readFile(std::string(PALACE_SOURCE_DIR) + "/content/data/House.json"))["MapTaskData"]; }

TEST(PalaceContent, NoTwoPiecesOfFurnitureOverlap) {
    struct Box {
        std::string node;
        float l, r, b, t;
    };
    std::vector<Box> boxes;
    for (const auto& t : houseTable()) {
        const int kind = t["kind"];
        if (kind != palace::Place && kind != palace::Color) continue;
        std::vector<std::string> pictures = t["imgName"];
        for (const auto& s : t["stlyeimg"]) pictures.push_back(s);
        // This name picks the piece's scale through pieceRule as well as labelling a failure.
        const std::string node = !t["targetName"].get<std::string>().empty() ? t["targetName"].get<std::string>()
                                 : !t["nodename"].get<std::string>().empty() ? t["nodename"].get<std::string>()
                                                                            : pictures[0];
        // The widest and the tallest picture together make the box, so it covers every style: 100
        // x 80 and 60 x 120 give 100 x 120.
        float w = 0, h = 0;
        for (const auto& p : pictures) {
            const palace::Point s = artSize(p);
            ASSERT_GT(s.x, 0) << p;
            w = std::max(w, s.x);
            h = std::max(h, s.y);
        }
        const float k = palace::pieceRule(node).scale;
        const float x = t["itempos"][0], y = t["itempos"][1];
        // itempos is the centre: x = 100, w = 60 and k = 0.5 give 85 to 115.
        boxes.push_back({node, x - w * k / 2, x + w * k / 2, y - h * k / 2, y + h * k / 2});
    }
    ASSERT_GT(boxes.size(), 10u);
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            // Strict comparisons let pieces touch: 0 to 10 beside 10 to 20 is no overlap.
            EXPECT_FALSE(a.l < b.r && b.l < a.r && a.b < b.t && b.b < a.t) << a.node << " overlaps " << b.node;
        }
}

TEST(PalaceContent, EachHeapShowsWhatItsTaskNames) {
    // The drawing a heap's title asks for, by the words in it.
    struct Want {
        const char* word;
        const char* drawing;
    };
    // Order matters: a title holding two of these words is judged by the earlier entry alone.
    const Want wants[] = {{"木箱", "crates"}, {"碎叶", "scatteredLeaves"}, {"杂草", "weeds"}, {"落叶", "leafHeap"},
                          {"杂物", "clutter"}, {"垃圾", "clutter"}, {"瓦", "brokenTiles"}, {"梅枝", "branch"}};
    int checked = 0;
    for (const auto& t : houseTable()) {
        if (t["kind"] != palace::Clean) continue;
        const std::string title = t["title"];
        const std::string picture = t["imgName"][0];
        for (const Want& w : wants) {
            if (title.find(w.word) == std::string::npos) continue;
            // The id's closing quote is left out, so an id that merely begins with the drawing's
            // name counts too.
            EXPECT_NE(art(picture).find(std::string("<g id=\"") + w.drawing), std::string::npos)
                << title << " shows " << picture << ", which is not a drawing of " << w.drawing;
            ++checked;
            break;
        }
    }
    // Titles with none of the words are passed over, so this floor keeps the test from passing on
    // nothing.
    EXPECT_GE(checked, 12);
}

}  // namespace
