#include <gtest/gtest.h>

#include <regex>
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
        "TextString.json: text 3: a second row with this id",
        "TextString.json: TextString[3]: id 2 after 3 (ids go up, gaps allowed)",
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

// The story checks: the chain from the first talk, promotions, group speakers, voice lengths and
// the pictures and sounds each role and rank needs (the fixture folder has no assets at all).
TEST(PalaceLint, StoryFixtureReportsBrokenChainAndMissingMedia) {
    const std::string dir = std::string(PALACE_SOURCE_DIR) + "/tests/tools/fixtures/story";
    std::string out;
    ASSERT_EQ(tooltest::runCommand(std::string(PALACE_BUILD_DIR) + "/palace-lint --content " + dir + " --assets " + dir, out), 1) << out;
    const char* expected[] = {
        "Main.json: role 1 talk 1: uplevel 1 is no promotion: the player has rank 1 here",
        "Main.json: role 1 talk 1: goto_role 2: the player has not met that role yet, so the story stops here",
        "Main.json: role 1 talk 2: uplevel 3 without uplevelTips grants no rank",
        "Main.json: role 1 talk 2: never starts: no won talk of the story leads to it",
        "Main.json: role 3: never met: no won talk of the story creates it",
        "Main.json: role 3 talk 1 line 3: never reached: no path from the first line leads to it",
        "Main.json: role 2 talk 1 line 0: a group chat line needs its speaker's res_id and name",
        "Main.json: role 2 talk 1 line 1: a voice line needs its length in seconds (audiotime)",
        "Main.json: role 2 talk 1 line 1: missing asset Assets/Bundles/SFX/chatsound/3.mp3",
        "Main.json: role 1: missing asset Assets/Bundles/SFX/rolesound/1.mp3",
        "Main.json: role 3: missing asset Assets/Bundles/ProfilePicture/Profile/r/3.png",
        "TitleDefinition.json: rank 2: missing asset Assets/Bundles/Images/Role/2.png",
        "TitleDefinition.json: rank 2: missing asset Assets/Bundles/Characters/2/nv2.skel.json",
        "counts: 3 characters (1 group chat(s)), 4 talks of 3 to 5 lines (15 lines), 0 circle posts, 1 voice lines",
    };
    for (const char* line : expected) EXPECT_NE(out.find(std::string(line) + "\n"), std::string::npos) << line;
    // a group has no profile card, so no greeting is asked of it
    EXPECT_EQ(out.find("SFX/rolesound/2.mp3"), std::string::npos) << out;
}

// A line written for some replies says which; a reply of another sort that leads to it fails, at
// the final question too (a rude reply that still wins meets the won end's line), and so does a
// line a question's replies part to without saying. A talk the three-in-five player wins less than
// half the time fails with its margin; every talk prints its margin and that player's chance, and
// its score bar's full mark is the best score a path can end with.
TEST(PalaceLint, RepliesMeetLinesWrittenForThemAndTalksClearTheFloor) {
    std::string out;
    ASSERT_EQ(runLint(std::string(PALACE_SOURCE_DIR) + "/tests/tools/fixtures/replies", out), 1) << out;
    const char* expected[] = {
        "Main.json: role 1 talk 1 line 0 reply 2: a rude reply (-5) leads to line 1, which answers only good replies",
        "Main.json: role 1 talk 1 line 2: the replies of line 0 part here: say which replies it answers (answers)",
        "Main.json: role 1 talk 1 line 4 reply 1: a rude reply (-2) leads to line 5, which answers only good replies",
        "margin: role 1 talk 1: best 30, pass 10, margin 20, the three-in-five player wins 84% of tries",
        "margin: role 1 talk 2: best 30, pass 28, margin 2, the three-in-five player wins 22% of tries",
        "Main.json: role 1 talk 2: too hard: the player who finds the best reply three times in five wins 22% of tries, below the floor of 50% (margin 2)",
        "Main.json: role 1 talk 2: all_score 40 should be 30, the best score a path through the talk ends with (the score bar's full mark)",
    };
    for (const char* line : expected) EXPECT_NE(out.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << out;
    // a polite refusal has a kind of its own, which the line written for refusals takes
    EXPECT_EQ(out.find("role 1 talk 2 line 0 reply"), std::string::npos) << out;
    EXPECT_EQ(out.find("role 1 talk 1: too hard"), std::string::npos) << out;
}

// The routes: answers and questions named that exist, branches some player can take and that
// lead somewhere, endings the story has and reaches; each route is printed.
TEST(PalaceLint, RoutesFixtureReportsDanglingBranchesAndUnreachedEndings) {
    std::string out;
    ASSERT_EQ(runLint(std::string(PALACE_SOURCE_DIR) + "/tests/tools/fixtures/routes", out), 1) << out;
    const char* expected[] = {
        "Main.json: role 1 talk 1 branch: the question \"q\" offers no reply tagged \"c\"",
        "Main.json: role 1 talk 1: a branch leads to role 1 talk 9, which does not exist",
        "Main.json: role 1 talk 1: the branch to role 1 talk 3 is taken by no player",
        "Main.json: role 1 talk 1: the branch to role 1 talk 2 is taken by no player",
        "Main.json: role 1 talk 2 line 0: no question is marked \"zz\"",
        "Main.json: role 1 talk 3: ending 5 is not in Endings",
        "Main.json: ending 2: no route reaches it",
        "route 1: ending 1 一, 2 talks, 6 lines: 1/1 1/2",
        "route 2: ending 5 ?, 2 talks, 6 lines: 1/1 1/3",
        "routes: 2 route(s) to 1 of 2 endings, 6 to 6 lines",
    };
    for (const char* line : expected) EXPECT_NE(out.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << out;
}

TEST(PalaceLint, GameContentIsClean) {
    std::string out;
    EXPECT_EQ(runLint(std::string(PALACE_SOURCE_DIR) + "/content/data", out), 0) << out;
    // The sum itself is checked on the fixture; the shipped story changes as it is written.
    EXPECT_NE(out.find("gold: role 1 talk 1: "), std::string::npos) << out;
}

// The size the story promises: at least 14 characters with a group chat, 40 talks of 12 to 30
// lines, all of them on the one chain that ends at the last rank, 12 circle posts and voice lines.
TEST(PalaceLint, ShippedStoryHasItsSize) {
    std::string out;
    runLint(std::string(PALACE_SOURCE_DIR) + "/content/data", out);
    std::smatch m;
    const std::regex counts(R"(counts: (\d+) characters \((\d+) group chat\(s\)\), (\d+) talks of (\d+) to (\d+) lines \(\d+ lines\), (\d+) circle posts, (\d+) voice lines)");
    ASSERT_TRUE(std::regex_search(out, m, counts)) << out;
    EXPECT_GE(std::stoi(m[1]), 14);
    EXPECT_GE(std::stoi(m[2]), 1);
    const int talks = std::stoi(m[3]);
    EXPECT_GE(talks, 40);
    EXPECT_GE(std::stoi(m[4]), 12);
    EXPECT_LE(std::stoi(m[5]), 30);
    EXPECT_GE(std::stoi(m[6]), 12);
    EXPECT_GE(std::stoi(m[7]), 8);
    const std::regex story(R"(story: (\d+) talks from the first to the last, up to rank (\d+))");
    ASSERT_TRUE(std::regex_search(out, m, story)) << out;
    // The chain of best replies; the talks off it lie on the routes to the other endings or
    // are side talks (a talk no route starts is a problem of its own, GameContentIsClean).
    EXPECT_LE(std::stoi(m[1]), talks);
    EXPECT_GE(std::stoi(m[1]), 40);
    EXPECT_EQ(std::stoi(m[2]), 9);
    const std::regex routes(R"(routes: (\d+) route\(s\) to (\d+) of (\d+) endings)");
    ASSERT_TRUE(std::regex_search(out, m, routes)) << out;
    EXPECT_GE(std::stoi(m[3]), 3);
    EXPECT_EQ(std::stoi(m[2]), std::stoi(m[3])) << "every ending is reached by some route";
}

// The browser build's faces are cut down to the characters the texts use. With --font, a text
// whose character a face lacks is named with the character, in the Simplified source or in the
// Traditional text the build makes of it. The faces here are cut from the desktop's own face by the
// same tool the browser build uses, each without one character.
TEST(PalaceLint, FontCheckNamesTheTextAndTheCharacterAFaceLacks) {
    const std::string dir = std::string(PALACE_SOURCE_DIR) + "/tests/tools/fixtures/fonts";
    const std::string font = std::string(PALACE_BUILD_DIR) + "/lint-font-test.ttf";
    struct Case {
        const char* drawn;     // the characters the cut face keeps
        const char* expected;  // the one report about the fixture's texts, or "" for none
    } cases[] = {
        {"宫宮廷密语語钥鑰匙在这這里裡", ""},
        {"宫宮廷密语語鑰匙在这這里裡", "TextString.json: TextString[1].zh: uses 钥 (U+94A5), which the font lacks: lint-font-test.ttf"},
        {"宫廷密语語钥鑰匙在这這里裡", "TextString.json: TextString[0].zh (Traditional): uses 宮 (U+5BAE), which the font lacks: lint-font-test.ttf"},
    };
    for (const auto& c : cases) {
        std::string out;
        ASSERT_EQ(tooltest::runCommand("/usr/bin/python3 -m fontTools.subset /usr/share/fonts/truetype/wqy/wqy-microhei.ttc "
                                       "--font-number=0 --output-file=" + font + " --text='" + c.drawn + "'", out), 0) << out;
        out.clear();
        tooltest::runCommand(std::string(PALACE_BUILD_DIR) + "/palace-lint --content " + dir + " --font " + font, out);
        std::string reports;  // the font lines about the fixture's texts
        for (std::size_t at = 0; (at = out.find("TextString.json: TextString[", at)) != std::string::npos; at = out.find('\n', at))
            reports += out.substr(at, out.find('\n', at) - at);
        EXPECT_EQ(reports, c.expected) << c.drawn << "\n" << out;
    }
    std::string out;
    tooltest::runCommand(std::string(PALACE_BUILD_DIR) + "/palace-lint --content " + dir, out);
    EXPECT_EQ(out.find("which the font lacks"), std::string::npos) << "no face is checked without --font\n" << out;
}
