// A data file that cannot be used stops the headless game with status 2 and a line naming the
// file, and no save record is written.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/prefs/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

// A status of -1 means the process could not be started or did not exit normally, for example
// because a signal ended it, so it can't be confused with a real exit code.
struct RunResult {
    int status = -1;
    std::string output;
};

RunResult runPalace(const std::string& args) {
    // Standard error is folded into standard output because popen captures only the latter, and
    // the tests search both.
    const std::string cmd = std::string(PALACE_BUILD_DIR) + "/palace " + args + " 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), static_cast<int>(buf.size()), p)) r.output += buf.data();
    const int raw = pclose(p);
    // pclose returns a wait status, not the exit code; exit code 2 has to be unpacked before it
    // can be compared.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

class DataFailure : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart. A folder left by an
        // earlier process with the same id is removed first.
        _dir = fs::temp_directory_path() / ("palace-datafail-" + std::to_string(::getpid()));
        fs::remove_all(_dir);
        for (const char* group : {"Jsons", "Jsons2"}) fs::create_directories(_dir / "assets/Assets/Bundles" / group);
    }
    void TearDown() override { fs::remove_all(_dir); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // game is launched.
    void write(const std::string& rel, const std::string& text) { std::ofstream(_dir / "assets/Assets/Bundles" / rel) << text; }
    std::string args() const {
        return "--headless --lang zh-CN --assets " + (_dir / "assets").string() + " --data-dir " + (_dir / "data").string();
    }
    fs::path _dir;
};

TEST_F(DataFailure, EachBrokenFileStopsTheGameWithItsNameAndNoRecordIsWritten) {
    // A null text means the file is not written at all.
    struct Case { const char* name; const char* text; const char* reasonPart; };
    const Case cases[] = {
        {"missing", nullptr, "Main.json"},
        {"not enciphered", "{\"encrypted\":\"AAAA\"}", "wrong length"},
        {"not JSON", "this is not json", "Main.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the data folder and the previous case's file go, so a record found below can only
        // come from this run.
        fs::remove_all(_dir / "data");
        fs::remove(_dir / "assets/Assets/Bundles/Jsons/Main.json");
        if (c.text) write("Jsons/Main.json", c.text);
        const RunResult r = runPalace(args());
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_NE(r.output.find("Jsons/Main.json"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.reasonPart), std::string::npos) << r.output;
        // Opened only after runPalace has returned, when the game process has ended.
        eng::SettingsStore store;
        ASSERT_TRUE(store.open((_dir / "data").string()));
        EXPECT_FALSE(store.hasKey("UserData"));
        EXPECT_FALSE(store.hasKey("LotteryData"));
    }
}

TEST(CommandLine, ABadArgumentIsRefusedWithStatus2AndTheUsage) {
    const RunResult r = runPalace("--fps fast");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("--fps: expected 1 to 1000, got fast"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Usage: palace"), std::string::npos);
}

}  // namespace
