// The templates show Chinese only through the text table: no label writes a Chinese "text" of its
// own, and every "textId" they name is in the table and in game/mgr/TextIds.h (so the content
// check proves it exists).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/mgr/TextIds.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Reads every template as JSON and gathers two things in one pass: the text ids it names, and a
// fault line for each label that holds Chinese of its own. walk goes down through objects and
// arrays and adds to the set and string its caller passes in, with hasHan judging the text. The
// test then looks up each gathered id in the text table and in the lists of TextIds.
bool hasHan(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        // Where char is signed, a byte such as 0xE8 is negative and would never fall in the range
        // without this cast. E3 to E9 lead the three-byte forms of U+3000 to U+9FFF, so 设 (E8 AE
        // BE) matches at its first byte, while "…" (E2 80 A6) does not.
        const auto b = static_cast<unsigned char>(c);
        return b >= 0xE3 && b <= 0xE9;
    });
}

void walk(const Json& v, const std::string& where, std::set<int>& ids, std::string& faults) {
    if (v.is_object()) {
        if (v.contains("text") && v["text"].is_string() && hasHan(v["text"].get<std::string>()))
            faults += where + ": a Chinese text of its own: " + v["text"].get<std::string>() + "\n";
        if (v.contains("textId") && v["textId"].is_number_integer()) ids.insert(v["textId"].get<int>());
        // Every member is entered, not just "children", so trees nested inside component values
        // are checked too.
        for (auto it = v.begin(); it != v.end(); ++it) walk(it.value(), where, ids, faults);
    } else if (v.is_array()) {
        for (const auto& e : v) walk(e, where, ids, faults);
    }
}

TEST(TemplateTextIds, EveryShownTextComesFromTheTable) {
    const fs::path dir = fs::path(PALACE_SOURCE_DIR) / "content/templates";
    std::set<int> ids;
    std::string faults;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        walk(Json::parse(in), fs::relative(e.path(), dir).string(), ids, faults);
    }
    EXPECT_EQ(faults, "");
    // Without a lower bound, a walk that found no ids would pass the loop below unnoticed.
    ASSERT_GE(ids.size(), 40u);

    std::ifstream tableFile(fs::path(PALACE_SOURCE_DIR) / "content/data/TextString.json");
    std::set<int> inTable;
    const Json table = Json::parse(tableFile);
    for (const auto& row : table["TextString"]) inTable.insert(row["id"].get<int>());
    std::set<int> listed(std::begin(TextIds::used), std::end(TextIds::used));
    listed.insert(std::begin(TextIds::alsoUsed), std::end(TextIds::alsoUsed));
    for (int id : ids) {
        EXPECT_TRUE(inTable.count(id)) << "text id " << id << " is not in the table";
        EXPECT_TRUE(listed.count(id)) << "text id " << id << " is named by a template but not listed in TextIds.h";
    }
}

}  // namespace
