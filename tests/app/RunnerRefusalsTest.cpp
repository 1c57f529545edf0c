// Scenario commands given values they cannot honour are refused with a line naming the command,
// instead of hanging, aborting or writing where they should not. Each case runs the real game
// headless on a fresh data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/prefs/SettingsStore.h"
#include "tests/engine/audio/TestSound.h"
#include "tests/tools/RunCommand.h"

namespace {

// Runs the built game as a separate process on a scenario script, then checks its exit status and
// looks for expected text in what it printed. runScenario writes the script into the caller's
// temporary folder, makes that the working directory and keeps the data folder inside it, so a
// relative name such as d.json lands there too. The refusal and layout cases get a new folder on
// every turn of their loops, so nothing saved by one case reaches the next. The limit of 60
// seconds turns a hanging command into a failed case instead of a stalled suite.
int runScenario(const testfx::TempDir& dir, const std::string& script, std::string& out) {
    const auto file = dir.path / "case.scenario";
    testfx::writeFile(file, script);
    const std::string build = PALACE_BUILD_DIR;
    return tooltest::runCommand("cd " + dir.path.string() + " && timeout 60 " + build + "/palace --lang zh-CN --assets " + build +
                                    "/assets --data-dir " + (dir.path / "data").string() + " --script " + file.string(),
                                out);
}

struct Refusal {
    const char* script;
    const char* says;  // part of the failure line
};

}  // namespace

TEST(RunnerRefusals, EachBadArgumentIsRefusedNamingItsCommand) {
    // Each script has settle as its first line and the bad command as its second, hence the ":2:"
    // in the expected text. 1e308 is listed beside inf and nan because it is a finite double, so a
    // test for finiteness alone would let it through.
    const Refusal cases[] = {
        {"settle\nwait inf\n", "case.scenario:2: wait: expected a number of seconds"},
        {"settle\nwait 1e308\n", "case.scenario:2: wait: expected a number of seconds"},
        {"settle\nwait nan\n", "case.scenario:2: wait: expected a number of seconds"},
        {"settle\nshot a.png nan\n", "case.scenario:2: shot: expected a scale"},
        {"settle\nshot /tmp/palace-no-such-folder-i17/x/a.png\n", "case.scenario:2: shot: expected an existing folder"},
        {"settle\nset-record UserData /RoleList/999/x 1\n", "case.scenario:2: set-record: expected UserData/RoleList/999 to exist"},
        {"settle\nset-record UserData /RoleList/5 {}\n", "case.scenario:2: set-record: expected an index up to 1"},
        {"settle\nset-record UserData /nothing/here 1\n", "case.scenario:2: set-record: expected UserData/nothing to exist"},
        {"settle\ndrag-any 3\n", "case.scenario:2: drag-any: expected an item to drag, got none"},
        {"settle\ndrag-any 3 -1\n", "case.scenario:2: drag-any: expected arguments N [SPOT], two numbers, got \"3 -1\""},
        {"settle\ntap-any x\n", "case.scenario:2: tap-any: expected a number N, got \"x\""},
        {"settle\nwindow-size 1200 700\n", "case.scenario:2: window-size: expected a window (--window), got the headless frame"},
        {"settle\nwindow-size 1200\n", "case.scenario:2: window-size: expected a width and a height in pixels (200 to 8000), got \"1200\""},
        {"settle\nwindow-size 0 700\n", "case.scenario:2: window-size: expected a width and a height"},
        {"settle\nexpect-column HomePage/NoSuchTile HomePage\n", "case.scenario:2: expected a node at \"HomePage/NoSuchTile\", got none"},
        {"settle\nexpect-inside HomePage HomePage z\n", "case.scenario:2: expected arguments PATH OTHER [x|y], got 3 argument(s)"},
    };
    for (const auto& c : cases) {
        testfx::TempDir dir;
        std::string out;
        // The refusal must end the run with status 1, so a crash, or a run that carries on to a
        // normal end, fails here even if the line was printed.
        EXPECT_EQ(runScenario(dir, c.script, out), 1) << c.script << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << c.script << out;
    }
    // This folder lies outside the temporary ones, so no cleanup would remove it. It is checked
    // once after the loop: the refused shot must not have created its missing parent folders.
    EXPECT_FALSE(std::filesystem::exists("/tmp/palace-no-such-folder-i17"));
}

// The relations a layout scenario states hold or fail on the home page as a player sees it: a
// side tile sits in its own column and inside the screen, not in the other column.
TEST(RunnerRefusals, ColumnAndInsideChecksTellTheHomePageColumnsApart) {
    // Every check is added as the last line after these steps. The clock is fixed so the day of
    // the test run does not change what the game shows, and the sign-in panel is closed before the
    // home page is measured.
    const std::string home = "clock 2024-03-07T10:00:00+08:00\nsettle\nrestart\nsettle\ntap SignIn/Panel/btnClose\nsettle\n";
    struct Case {
        const char* check;
        int status;
        const char* says;
    };
    // The failing column case has centres at x 88 and x 662, which are 574 apart. A node counts as
    // inside itself, so touching edges are allowed, and a trailing x or y names the axis to
    // compare.
    const Case cases[] = {
        {"expect-column HomePage/Left/btnSign HomePage/Left/btnMap\n", 0, ""},
        {"expect-inside HomePage/Left/btnSign HomePage\n", 0, ""},
        {"expect-inside HomePage/Right/btnTest1 HomePage/Right/btnTest1 y\n", 0, ""},
        {"expect-column HomePage/Left/btnSign HomePage/Right/btnTest1\n", 1,
         "expected \"HomePage/Left/btnSign\" in the column of \"HomePage/Right/btnTest1\" (centre x 662), got centre x 88"},
        {"expect-inside HomePage HomePage/Left/btnSign x\n", 1, "expected \"HomePage\" inside \"HomePage/Left/btnSign\""},
    };
    for (const auto& c : cases) {
        testfx::TempDir dir;
        std::string out;
        EXPECT_EQ(runScenario(dir, home + c.check, out), c.status) << c.check << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << c.check << out;
    }
}

// The counterpart to the refusals: valid paths must still be written. Each set-record is followed
// by an expect-record of the same path and value, so status 0 means that both values were read
// back, 7 from the array and 12 from the plain member.
TEST(RunnerRefusals, SetRecordStillAppendsAndChangesMembers) {
    testfx::TempDir dir;
    std::string out;
    EXPECT_EQ(runScenario(dir,
                          "settle\nset-record UserData /FriendArray/0 7\nexpect-record UserData /FriendArray/0 7\n"
                          "set-record UserData /gold 12\nexpect-record UserData /gold 12\n",
                          out),
              0)
        << out;
}

// A stored value that is not UTF-8 (a damaged store) is written out replaced, not aborted on.
TEST(RunnerRefusals, DumpWritesAStoreHoldingBytesThatAreNotUtf8) {
    testfx::TempDir dir;
    {
        // The inner block destroys this store before the game starts, so the test and the game do
        // not have the same data folder open at once.
        eng::SettingsStore store;
        ASSERT_TRUE(store.open((dir.path / "data").string()));
        // The length 4 counts bytes: "o", "k", 0xFF and 0xFE. Neither of the last two can occur
        // anywhere in valid UTF-8.
        ASSERT_TRUE(store.setString("stray", std::string("ok\xff\xfe", 4)));
    }
    std::string out;
    ASSERT_EQ(runScenario(dir, "settle\ndump d.json\n", out), 0) << out;
    std::ifstream in(dir.path / "d.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // EF BF BD is U+FFFD, the replacement character. It must appear twice, once for each bad byte,
    // with the readable "ok" kept in front.
    EXPECT_NE(text.find("\"stray\": \"ok\xEF\xBF\xBD\xEF\xBF\xBD\""), std::string::npos);
}
