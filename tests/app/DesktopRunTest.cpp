// The desktop pieces around a run: command-line forms, the log files kept, the data-folder lock.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/DataFolderLock.h"
#include "app/LogFiles.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "tests/tools/RunCommand.h"

namespace app {
namespace {
namespace fs = std::filesystem;

// Puts the program name in front, as argv[0], and passes pointers into the strings themselves.
// Words must not grow after the pointers are taken, and being a by-value parameter it outlives the
// parseOptions call.
std::optional<Options> parse(std::vector<std::string> words, std::string& error) {
    words.insert(words.begin(), "palace");
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    return parseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

// The process id separates test processes and the counter separates instances within one, so two
// folders in the same test never collide. The folder is deleted with the object, even when an
// ASSERT leaves the test early.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("palace-desktop-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
    static inline int counter = 0;
};

TEST(DesktopOptions, NameEqualsValueMeansTheSameAsTwoWords) {
    std::string error;
    // Mixes both forms in one call: the blank inside "/tmp/x y" belongs to the value, "--seed"
    // takes the next word, and "--version" stands alone without swallowing anything.
    auto a = parse({"--data-dir=/tmp/x y", "--fps=30", "--lang=zh-TW", "--seed", "7", "--version"}, error);
    ASSERT_TRUE(a) << error;
    EXPECT_EQ(a->dataDir, "/tmp/x y");
    EXPECT_EQ(a->fps, 30);
    EXPECT_EQ(a->lang, "zh-TW");
    EXPECT_EQ(a->seed, 7u);
    EXPECT_TRUE(a->version);
    // An empty value is still a value; its own check judges it.
    EXPECT_FALSE(parse({"--fps="}, error));
    EXPECT_NE(error.find("--fps"), std::string::npos);
}

TEST(DesktopOptions, BadFormsSayWhatIsWrong) {
    const struct { std::vector<std::string> words; const char* says; } cases[] = {
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--fps=fast"}, "--fps: expected 1 to 1000"},
        {{"--frobnicate=1"}, "unknown option --frobnicate"},
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"stray"}, "unknown argument: stray"},
        {{"--assets"}, "--assets needs a value"},
        // The next option is no value: the folder was left out.
        {{"--data-dir", "--headless"}, "--data-dir needs a value"},
        // An empty folder name is a mistake, never the default folder.
        {{"--data-dir", ""}, "--data-dir needs a value, not an empty text"},
        {{"--data-dir="}, "--data-dir needs a value, not an empty text"},
        {{"--clock", "noon"}, "--clock: not an ISO-8601 date and time: noon"},
        {{"--ads", "real"}, "--ads: expected simulated or desktop, got real"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.words, error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // Every option is in the help, with its value's name.
    for (const char* line : {"  --data-dir DIR ", "  --clock ISO-8601 ", "  --ads simulated ", "  --version ", "  --help, -h "})
        EXPECT_NE(std::string(usageText()).find(line), std::string::npos) << line << "\n" << usageText();
}

TEST(DesktopLogFiles, KeepsTheLastRunsAndBoundsEachFile) {
    TempDir dir;
    // This folder is not created here; the stream below can only write if rotateLogFiles has made
    // it.
    const fs::path state = dir.path / "state";
    // With N for kKeptLogRuns, runs 0 to N+1 are made. Run N+1 ends in palace.log and run 2 in
    // palace.(N-1).log, which makes N files; runs 0 and 1 have dropped off the end.
    for (int run = 0; run < kKeptLogRuns + 2; ++run) {
        const std::string path = rotateLogFiles(state.string());
        ASSERT_EQ(path, (state / "palace.log").string());
        std::ofstream(path) << "run " << run << "\n";
    }
    // The newest run in palace.log, the ones before it numbered back; nothing older kept.
    auto firstLine = [](const fs::path& p) { std::ifstream in(p); std::string l; std::getline(in, l); return l; };
    EXPECT_EQ(firstLine(state / "palace.log"), "run " + std::to_string(kKeptLogRuns + 1));
    EXPECT_EQ(firstLine(state / ("palace." + std::to_string(kKeptLogRuns - 1) + ".log")), "run 2");
    EXPECT_FALSE(fs::exists(state / ("palace." + std::to_string(kKeptLogRuns) + ".log")));

    const std::string bounded = (dir.path / "bounded.log").string();
    ASSERT_TRUE(eng::Log::openFile(bounded, 200));
    // Fifty lines of 33 or more characters come to about 1700 bytes, far past the limit of 200, so
    // the bound must take effect early.
    for (int i = 0; i < 50; ++i) eng::Log::info("a line of the run number " + std::to_string(i));
    // Closed before measuring, so the size and content on disk are final.
    eng::Log::closeFile();
    EXPECT_LE(fs::file_size(bounded), 200u + 80u);  // the bound plus the one notice line
    std::ifstream in(bounded);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(all.find("[info] a line of the run number 0"), std::string::npos);
    EXPECT_NE(all.find("log file full"), std::string::npos);
}

// The logs and the lock are the player's alone, as the data folder is: a folder an earlier run
// made 0755 with 0644 logs and lock is tightened, and the new log is made 0600 before its
// writer opens it.
TEST(DesktopLogFiles, TheLogFolderTheLogsAndTheLockAreThePlayersAlone) {
    TempDir dir;
    const fs::path state = dir.path / "state";
    fs::create_directories(state);
    fs::permissions(state, fs::perms(0755));
    std::ofstream(state / "palace.log") << "an earlier run\n";
    fs::permissions(state / "palace.log", fs::perms(0644));
    std::ofstream(dir.path / "palace.lock");
    fs::permissions(dir.path / "palace.lock", fs::perms(0644));
    const ::mode_t was = ::umask(022);
    const std::string path = rotateLogFiles(state.string());
    ASSERT_TRUE(eng::Log::openFile(path, 1000));
    eng::Log::closeFile();
    DataFolderLock lock;
    std::string error;
    ASSERT_TRUE(lock.acquire(dir.path.string(), error)) << error;
    ::umask(was);
    auto mode = [](const fs::path& p) { return static_cast<unsigned>(fs::status(p).permissions()) & 0777u; };
    EXPECT_EQ(mode(state), 0700u);
    EXPECT_EQ(mode(state / "palace.log"), 0600u);
    EXPECT_EQ(mode(state / "palace.1.log"), 0600u) << "the earlier run's log";
    EXPECT_EQ(mode(dir.path / "palace.lock"), 0600u);
    TempDir fresh;
    DataFolderLock other;
    ASSERT_TRUE(other.acquire(fresh.path.string(), error)) << error;
    EXPECT_EQ(mode(fresh.path / "palace.lock"), 0600u);
}

TEST(DesktopLogFiles, MemoryKeepsTheNewestLines) {
    // The lines live in static state shared by the whole test process, so they are cleared both
    // before and after.
    eng::Log::clear();
    for (size_t i = 0; i < eng::Log::kMaxLines + 10; ++i) eng::Log::debug("line " + std::to_string(i));
    EXPECT_LE(eng::Log::lines().size(), eng::Log::kMaxLines);
    // The loop ends at kMaxLines + 9, so that line must be last. It is compared whole, without a
    // level tag such as the "[info]" found in the log file.
    EXPECT_EQ(eng::Log::lines().back(), "line " + std::to_string(eng::Log::kMaxLines + 9));
    eng::Log::clear();
}

TEST(DesktopDataFolderLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempDir dir;
    // Both holders live in one process, so a lock owned per process, like a POSIX fcntl record
    // lock, would let the second in. They are declared after dir and therefore destroyed before
    // the folder is removed.
    DataFolderLock first, second;
    std::string error;
    ASSERT_TRUE(first.acquire(dir.path.string(), error)) << error;
    EXPECT_FALSE(second.acquire(dir.path.string(), error));
    EXPECT_NE(error.find("another game is already running"), std::string::npos) << error;
    first.release();
    EXPECT_TRUE(second.acquire(dir.path.string(), error)) << error;
}

// A system without any Chinese face: the game names the packages to install and exits with 2.
// fontconfig is pointed at an empty font folder, so the machine's own fonts are not seen.
TEST(DesktopFonts, WithoutAChineseFontTheGameSaysWhatToInstallAndExits) {
    TempDir dir;
    const fs::path conf = dir.path / "fonts.conf";
    fs::create_directories(dir.path / "no-fonts");
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><dir>"
                        << (dir.path / "no-fonts").string() << "</dir><cachedir>" << (dir.path / "cache").string()
                        << "</cachedir></fontconfig>\n";
    // The shortest useful script; the run is expected to stop over the font before it matters.
    std::ofstream(dir.path / "one.scenario") << "settle\n";
    std::string out;
    // The variables are set for this one command only. The dummy drivers let the game run without
    // a display or sound device while "--headless" is left out, and the real assets are passed so
    // that the missing font is the only thing wrong.
    const int status = tooltest::runCommand("FONTCONFIG_FILE=" + conf.string() + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                                                std::string(PALACE_BUILD_DIR) + "/palace --script " + (dir.path / "one.scenario").string() +
                                                " --data-dir " + (dir.path / "data").string() + " --assets " + PALACE_BUILD_DIR + "/assets",
                                            out);
    EXPECT_EQ(status, 2) << out;
    EXPECT_NE(out.find(std::string("no Chinese font found; ") + eng::Font::kInstallHint), std::string::npos) << out;
}

}  // namespace
}  // namespace app
