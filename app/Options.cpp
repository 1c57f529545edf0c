/*
 * Turns the command line into an Options value and finds the default folders for data and assets
 * and the icon. One table from optionTable() serves both parseOptions() and the help in
 * usageText(), so an option added there appears in both. The setters written out in the table
 * return an empty string on success, otherwise the message that tells the player what was wrong.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/CommandLine.h"

namespace app {
namespace fs = std::filesystem;

namespace {

// The game's options, each writing into `o`.
std::vector<eng::CommandOption> optionTable(Options& o) {
    using eng::keepIn;
    using eng::setFlag;
    // The lambdas in the rows hold a reference to `o`, so the table must not outlive the Options
    // it was made for.
    return {
        {"--headless", "", "", "run without a window, on virtual time", setFlag(o.headless)},
        {"--script", "", "FILE", "run a scenario (implies --headless); exit 0 when every expectation held", keepIn(o.script)},
        {"--window", "", "", "with --script: play the scenario in a real window (still on virtual time)", setFlag(o.window)},
        {"--data-dir", "", "DIR", "the player's data folder (default $XDG_DATA_HOME/palace)", keepIn(o.dataDir)},
        {"--assets", "", "DIR", "the built asset folder (default: build/assets beside the executable)", keepIn(o.assets)},
        {"--lang", "", "NAME", "device culture, e.g. zh-CN or zh-TW", keepIn(o.lang)},
        {"--clock", "", "ISO-8601", "wall clock at start, e.g. 2026-12-23T09:00:00+08:00",
         [&o](const std::string& v) {
             std::int64_t ms;
             int off;
             bool has;
             // Parsed only as a check: the three results are dropped and the text is kept as
             // given.
             if (!eng::parseIso8601(v, ms, off, has)) return "--clock: not an ISO-8601 date and time: " + v;
             o.clock = v;
             return std::string();
         }},
        {"--seed", "", "N", "seed of the random generator",
         [&o](const std::string& v) {
             std::uint64_t s = 0;
             auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
             // The whole value must be read: "12x" stops at the x, "-1" does not fit an unsigned
             // type, and a number beyond 64 bits sets ec.
             if (ec != std::errc() || p != v.data() + v.size()) return "--seed: not a number: " + v;
             o.seed = s;
             return std::string();
         }},
        {"--fps", "", "N", "frame rate (headless: game time per frame is 1/N s)",
         [&o](const std::string& v) {
             int f = 0;
             auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
             // 0 is refused too, since Options::fps uses it for "not given".
             if (ec != std::errc() || p != v.data() + v.size() || f < 1 || f > 1000) return "--fps: expected 1 to 1000, got " + v;
             o.fps = f;
             return std::string();
         }},
        {"--ads", "", "simulated", "show a stand-in advertisement screen for rewarded videos",
         [&o](const std::string& v) {
             if (v != "simulated" && v != "desktop") return "--ads: expected simulated or desktop, got " + v;
             o.ads = v;
            return std::string();
         }},
        {"--analytics", "", "", "print the analytics names reported on this data folder, then exit", setFlag(o.analytics)},
        {"--print-record", "", "KEY", "print the stored JSON of a save record, then exit", keepIn(o.printRecord)},
        {"--version", "", "", "print the version and exit", setFlag(o.version)},
        {"--help", "-h", "", "this text", setFlag(o.help)},
    };
}

}  // namespace

const char* usageText() {
    // Built on the first call and kept until the program ends, so the returned pointer stays
    // valid. `unused` is there because the table needs an Options to refer to.
    static const std::string shown = [] {
        Options unused;
        return "Usage: palace [options]\n" + eng::describeOptions(optionTable(unused)) +
               "Options with a value may also be written --name=value.\n"
               "\n"
               "The game is in Chinese only: in Simplified script when the locale is zh_CN (or\n"
               "zh-Hans), in Traditional for any other. --lang zh-CN or --lang zh-TW stands in for\n"
               "the locale; the language chosen on the game's settings page is kept and wins over both.\n";
    }();
    return shown.c_str();
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    error = eng::readCommandLine(argc, argv, 1, optionTable(o));
    if (!error.empty()) return std::nullopt;
    // With a script, --window alone decides: `--script F` is headless, and `--script F --window`
    // is not, even if --headless was given as well. Without a script --window changes nothing
    // here.
    if (!o.script.empty()) o.headless = !o.window;
    return o;
}

// An empty variable counts as unset. With neither XDG_DATA_HOME nor HOME the result is
// ./.local/share/palace, below the working folder.
std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return (fs::path(xdg) / "palace").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local/share/palace").string();
}

std::string defaultAssetsDir(const char* argv0) {
    std::error_code ec;
    // The link names the real executable even after a start through PATH or a symlink; argv[0]
    // serves only when it cannot be read.
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec) exe = fs::path(argv0 ? argv0 : "palace");
    fs::path beside = exe.parent_path() / "assets";
    // Looks for the bundles inside, so an unrelated folder called "assets" is passed over.
    if (fs::exists(beside / "Assets/Bundles", ec)) return beside.string();
    // Installed: bin/palace with share/palace/assets.
    fs::path installed = exe.parent_path().parent_path() / "share/palace/assets";
    // For /usr/bin/palace this is /usr/share/palace/assets.
    if (fs::exists(installed / "Assets/Bundles", ec)) return installed.string();
    return "assets";
}

}  // namespace app

namespace app {

std::string defaultIconPath() {
    std::error_code ec;
    const fs::path exe = fs::canonical("/proc/self/exe", ec);
    // No fallback to argv[0] here, unlike defaultAssetsDir(): the caller gets an empty path.
    if (ec) return {};
    for (const fs::path& p : {exe.parent_path() / "icons/128x128/palace.png",
                              exe.parent_path().parent_path() / "share/icons/hicolor/128x128/apps/palace.png"})
        if (fs::exists(p, ec)) return p.string();
    return {};
}

}  // namespace app
