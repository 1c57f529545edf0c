// Every button of a shipped template says whether a tap plays the click: a button the template
// leaves silent by default is a tap with no answer (only buttons that play a sound of their own,
// or do nothing, say "sound": false).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;


void collect(const nlohmann::json& node, const std::string& path, std::vector<std::string>& silent, int& buttons) {
    const std::string here = path + "/" + node.value("name", std::string("?"));
    if (node.contains("components"))
        for (const auto& c : node["components"])
            if (c.value("type", std::string()) == "BaseButton") {
                ++buttons;
                if (!c.contains("sound") && !c.contains("_sound")) silent.push_back(here);
            }
    if (node.contains("children"))
        for (const auto& child : node["children"]) collect(child, here, silent, buttons);
}

}  // namespace

TEST(ButtonSound, EveryTemplateButtonSaysWhetherItClicks) {
    const fs::path root = fs::path(PALACE_SOURCE_DIR) / "content" / "templates";
    std::vector<std::string> silent;
    int buttons = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        const fs::path rel = fs::relative(entry.path(), root);
        std::ifstream in(entry.path());
        collect(nlohmann::json::parse(in), rel.string(), silent, buttons);
    }
    std::string list;
    for (const auto& s : silent) list += "\n  " + s;
    EXPECT_TRUE(silent.empty()) << silent.size() << " button(s) without \"sound\":" << list;
    EXPECT_GE(buttons, 150) << "every screen's buttons are counted";
}
