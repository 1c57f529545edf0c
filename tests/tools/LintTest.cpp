#include <gtest/gtest.h>

#include <string>

#include "tests/tools/RunCommand.h"

namespace {

// Runs palace-lint from the build folder on a content folder; returns its exit status.
int runLint(const std::string& content, std::string& out) {
    return tooltest::runCommand(std::string(PALACE_BUILD_DIR) + "/palace-lint --content " + content, out);
}

}  // namespace

TEST(PalaceLint, BrokenFixtureFailsWithOneLinePerProblem) {
    std::string out;
    ASSERT_EQ(runLint(std::string(PALACE_SOURCE_DIR) + "/tests/tools/fixtures/broken", out), 1) << out;
    const char* expected[] = {
        "TextString.json: TextString[1]: id 3 should be 2 (ids 1..N without gaps)",
        "TextString.json: text 21: missing; used by a screen",
        "TitleDefinition.json: TitleObjects[1]: nameID 99 is not a text id",
        "PavilionDefinition.json: map 2: a map for sale needs a price",
        "Main.json: role 1 talk 1: lost_index 9 is outside the talk (1..4)",
        "Main.json: role 1 talk 1: goto_role 1 goto_talkid 5 does not exist",
        "Main.json: role 1 talk 1 line 0 reply 1: go_to 12 is outside the talk",
        "Main.json: role 1 talk 1 line 3: asks a reply past the final question (end_index 2)",
        "Main.json: role 1 talk 1: cannot be won: no replies reach pass_score 50",
        "Main.json: role 1 talk 2: create_role names role 7, which does not exist",
        "Main.json: role 1 talk 2: cannot be lost: every path reaches pass_score",
        "House.json: task 1: kind must be 1, 2, 3 or 100",
    };
    for (const char* line : expected) EXPECT_NE(out.find(std::string(line) + "\n"), std::string::npos) << line;
    EXPECT_EQ(out.find("TextString.json: text 1:"), std::string::npos) << "text 1 exists";
    EXPECT_NE(out.find("gold: role 1 talk 2: 1 least to win"), std::string::npos);
}

TEST(PalaceLint, GameContentIsClean) {
    std::string out;
    EXPECT_EQ(runLint(std::string(PALACE_SOURCE_DIR) + "/content/data", out), 0) << out;
    // The sum itself is checked on the fixture; the shipped story changes as it is written.
    EXPECT_NE(out.find("gold: role 1 talk 1: "), std::string::npos) << out;
}
