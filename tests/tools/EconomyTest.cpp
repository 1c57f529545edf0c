#include <gtest/gtest.h>

#include <string>

#include "tests/tools/RunCommand.h"

namespace {

// The shell splits args at spaces, so one string can hold several options. Error output lands in
// out as well.
int runEconomy(const std::string& args, std::string& out) {
    return tooltest::runCommand(std::string(PALACE_BUILD_DIR) + "/palace-economy " + args, out);
}

std::string fixture(const std::string& name) { return std::string(PALACE_SOURCE_DIR) + "/tests/tools/fixtures/" + name; }

}  // namespace

// Two talks of three questions: the best replies pay 2 + 2 + 1 gold a talk, and the first
// talk's win is the rank it names.
TEST(PalaceEconomy, CountsTheGoldOfTheBestRepliesAndTheRanks) {
    std::string out;
    ASSERT_EQ(runEconomy("--content " + fixture("economy-cheap"), out), 0) << out;
    // No ending in the fixture; one day at each evening's length; two talks won, none lost.
    EXPECT_NE(out.find("| best replies, free rewards | - | 1 | 1 | 1 | 1 | 2 | 0 | 0 |"), std::string::npos) << out;
    EXPECT_NE(out.find(" | 10 | 0 |\n| best replies, videos | - | 1 |"), std::string::npos) << "10 gold spent, no coins\n" << out;
    EXPECT_NE(out.find("| 2 | day 1: "), std::string::npos) << out;
    EXPECT_EQ(out.find("| 3 |"), std::string::npos) << "no talk gives rank 3\n" << out;
}

// A talk of thirty questions costs 59 gold, more than a day of online rewards pays (58).
TEST(PalaceEconomy, FlagsATalkDearerThanADayOfRewards) {
    std::string out;
    EXPECT_EQ(runEconomy("--content " + fixture("economy-dear") + " --days 3", out), 1) << out;
    // Twenty-nine replies at 2 gold and a final one at 1 make 59, just one above the limit.
    EXPECT_NE(out.find("problem: talk 1 of role 1 costs 59 gold with the best replies, more than one day's online rewards (58)"),
              std::string::npos)
        << out;
}

// Its wrong arguments are in ToolArgumentsTest, with the other tools'.
TEST(PalaceEconomy, RefusesAContentFolderItCannotRead) {
    std::string out;
    EXPECT_EQ(runEconomy("--content /nonexistent", out), 2) << out;
    EXPECT_NE(out.find("/nonexistent/Main.json: cannot be read"), std::string::npos) << out;
}
