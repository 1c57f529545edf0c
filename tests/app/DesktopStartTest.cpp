// How a player's start begins and how it refuses: the log file's first lines, the starts that
// cannot go on, and a second start asking the running game to raise its window.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/DataFolderLock.h"
#include "app/Options.h"
#include "app/RunningGame.h"
#include "tests/tools/RunCommand.h"

namespace app {
namespace {
namespace fs = std::filesystem;

struct TempDir {
    fs::path path = fs::temp_directory_path() / ("palace-start-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
    static inline int counter = 0;
};

std::string palace(const std::string& args) {
    return std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + PALACE_BUILD_DIR + "/palace " + args;
}

// A plain headless run writes the log a player would send: it opens with what a bug report
// needs, in this order, each line with its time and level; debug lines stay out of stderr.
TEST(DesktopStart, TheLogFileOpensWithWhatABugReportNeeds) {
    TempDir dir;
    std::string out;
    const int status = tooltest::runCommand("XDG_STATE_HOME=" + (dir.path / "state").string() + " " +
                                                palace("--headless --fps 2 --seed 7 --lang zh-CN --data-dir " + (dir.path / "data").string() +
                                                       " --assets " + PALACE_BUILD_DIR + "/assets"),
                                            out);
    ASSERT_EQ(status, 0) << out;
    std::ifstream log(dir.path / "state/palace/palace.log");
    std::vector<std::string> lines;
    for (std::string l; std::getline(log, l);) lines.push_back(l);
    const std::vector<std::string> first = {
        "[info] palace ",
        "[info] build ",
        "[info] SDL 2.",
        "[info] data folder " + (dir.path / "data").string(),
        "[info] random seed 7 (--seed)",
        "[info] language zh-Hans (culture zh-CN;",
        "[info] assets " + std::string(PALACE_BUILD_DIR) + "/assets",
        "[info] audio driver ",
        "[info] video driver none (headless)",
    };
    ASSERT_GE(lines.size(), first.size()) << out;
    const std::regex stamp(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d{4} \[(debug|info|warning|error)\] .*)");
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        EXPECT_TRUE(std::regex_match(lines[i], stamp));
        EXPECT_NE(lines[i].find(first[i]), std::string::npos) << "expected: " << first[i];
    }
    for (const std::string& l : lines) EXPECT_TRUE(std::regex_match(l, stamp)) << l;
    EXPECT_EQ(out.find("[debug]"), std::string::npos) << out;
}

// The starts that cannot go on exit with 2 and name the folder (a window start shows the same
// in a message box: tests/app/window-start.sh).
TEST(DesktopStart, StartsThatCannotGoOnNameTheFolder) {
    TempDir dir;
    std::ofstream(dir.path / "a-file") << "not a folder\n";
    const std::string assets = std::string(" --assets ") + PALACE_BUILD_DIR + "/assets";
    const struct { const char* what; std::string args, says; } cases[] = {
        {"no assets", "--data-dir " + (dir.path / "data").string() + " --assets " + (dir.path / "none").string(),
         "no game assets in " + (dir.path / "none").string()},
        {"a data folder that cannot be made", "--data-dir " + (dir.path / "a-file/data").string() + assets,
         "cannot make the lock file " + (dir.path / "a-file/data/palace.lock").string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out;
        EXPECT_EQ(tooltest::runCommand(palace("--headless " + c.args), out), 2) << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
    }
}

TEST(DesktopStart, TheLockSaysWhyItRefused) {
    TempDir dir;
    std::ofstream(dir.path / "a-file") << "not a folder\n";
    DataFolderLock first, second, blocked;
    std::string error;
    ASSERT_TRUE(first.acquire(dir.path.string(), error)) << error;
    EXPECT_EQ(first.refusal(), DataFolderLock::Refusal::None);
    EXPECT_FALSE(second.acquire(dir.path.string(), error));
    EXPECT_EQ(second.refusal(), DataFolderLock::Refusal::Busy);
    EXPECT_FALSE(blocked.acquire((dir.path / "a-file").string(), error));
    EXPECT_EQ(blocked.refusal(), DataFolderLock::Refusal::NotWritable) << error;
}

// A child process plays the running game: it holds the folder, says whether it has a window and
// waits for a raise request; the test asks as a second start does.
TEST(DesktopStart, ASecondStartAsksTheRunningWindowToRaise) {
    const struct { const char* windowSystem; bool raised; } cases[] = {{"x11", true}, {"", false}, {"wayland", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.windowSystem ? c.windowSystem : "a headless run");
        TempDir dir;
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            listenForRaiseRequests();
            DataFolderLock lock;
            std::string error;
            if (!lock.acquire(dir.path.string(), error)) ::_exit(3);
            announceRunningGame(dir.path.string(), c.windowSystem);
            [[maybe_unused]] const ssize_t n = ::write(ready[1], "r", 1);
            for (int i = 0; i < 300; ++i) {
                if (takeRaiseRequest()) ::_exit(0);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            ::_exit(1);  // never asked
        }
        char signal = 0;
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        EXPECT_EQ(askRunningGameToRaise(dir.path.string()), c.raised);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.raised ? 0 : 1);
    }
    // Nobody holds a folder an earlier run left with "window" in its lock file: nothing is sent.
    TempDir stale;
    std::ofstream(stale.path / "palace.lock") << "window x11\n";
    EXPECT_FALSE(askRunningGameToRaise(stale.path.string()));
}

TEST(DesktopStart, TheHelpSaysTheGameIsInChineseOnly) {
    const std::string help = usageText();
    EXPECT_NE(help.find("in Chinese only"), std::string::npos) << help;
    EXPECT_NE(help.find("--lang zh-CN"), std::string::npos) << help;
}

}  // namespace
}  // namespace app
