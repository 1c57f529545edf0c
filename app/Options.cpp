/*
 * Turns the command line into an Options value and works out the default data and asset folders.
 * Parsing takes two passes: the first splits --name=value into two arguments, the second walks
 * that flat list and checks the values. The first error found ends the parse with an empty result
 * and its text in error. Help and version are only noted here and acted on in App::run(), so a bad
 * argument beside them is still an error.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Clock.h"

namespace app {
namespace fs = std::filesystem;

const char* usageText() {
    return "Usage: palace [options]\n"
           "  --headless            run without a window, on virtual time\n"
           "  --script FILE         run a scenario (implies --headless); exit 0 when every expectation held\n"
           "  --window              with --script: play the scenario in a real window (still on virtual time)\n"
           "  --data-dir DIR        the player's data folder (default $XDG_DATA_HOME/palace)\n"
           "  --assets DIR          the built asset folder (default: build/assets beside the executable)\n"
           "  --lang NAME           device culture, e.g. zh-CN or zh-TW\n"
           "  --clock ISO-8601      wall clock at start, e.g. 2026-12-23T09:00:00+08:00\n"
           "  --seed N              seed of the random generator\n"
           "  --fps N               frame rate (headless: game time per frame is 1/N s)\n"
           "  --ads simulated       show a stand-in advertisement screen for rewarded videos\n"
           "  --analytics           print the analytics names reported on this data folder, then exit\n"
           "  --print-record KEY    print the stored JSON of a save record, then exit\n"
           "  --version             print the version and exit\n"
           "  --help                this text\n"
           "Options with a value may also be written --name=value.\n";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    static const std::vector<std::string> withValue{"--script", "--data-dir", "--assets", "--lang", "--clock",
                                                    "--seed", "--fps", "--ads", "--print-record"};
    auto takesValue = [](const std::string& a) { return std::find(withValue.begin(), withValue.end(), a) != withValue.end(); };
    // "--name=value" is the same as "--name value".
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // The first equals sign splits, so a value may hold more of them: --print-record=a=b asks
        // for the key a=b.
        const auto eq = a.find('=');
        if (a.rfind("--", 0) != 0 || eq == std::string::npos) {
            args.push_back(a);
            continue;
        }
        const std::string name = a.substr(0, eq);
        if (!takesValue(name)) {
            error = name + " takes no value: " + a;
            return std::nullopt;
        }
        args.push_back(name);
        args.push_back(a.substr(eq + 1));
    }
    // Moves the caller's index onto the value, so the main loop does not read it again as an
    // option.
    auto value = [&](size_t& i, const std::string& flag) -> std::optional<std::string> {
        if (i + 1 >= args.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        return args[++i];
    };
    for (size_t i = 0; i < args.size(); ++i) {
        // The reference stays valid while value() moves i, because args no longer changes in this
        // loop.
        const std::string& a = args[i];
        if (a == "--headless") o.headless = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--window") o.window = true;
        else if (a == "--analytics") o.analytics = true;
        else if (takesValue(a)) {
            auto v = value(i, a);
            if (!v) return std::nullopt;
            if (a == "--script") o.script = *v;
            else if (a == "--data-dir") o.dataDir = *v;
            else if (a == "--assets") o.assets = *v;
            else if (a == "--lang") o.lang = *v;
            else if (a == "--print-record") o.printRecord = *v;
            else if (a == "--clock") {
                std::int64_t ms; int off; bool has;
                // Only checks the text; startEngine() parses it again, since it also needs to know
                // whether an offset was given.
                if (!eng::parseIso8601(*v, ms, off, has)) { error = "--clock: not an ISO-8601 date and time: " + *v; return std::nullopt; }
                o.clock = *v;
            } else if (a == "--seed") {
                std::uint64_t s = 0;
                auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), s);
                // from_chars stops at the first character that does not fit, so the end pointer
                // must be checked too: 12x reads as 12 but is refused. Empty, negative and
                // overflowing input is refused as well.
                if (ec != std::errc() || p != v->data() + v->size()) { error = "--seed: not a number: " + *v; return std::nullopt; }
                o.seed = s;
            } else if (a == "--fps") {
                int f = 0;
                auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), f);
                // The lower limit leaves 0 in Options::fps to mean that no rate was asked for,
                // which App tests.
                if (ec != std::errc() || p != v->data() + v->size() || f < 1 || f > 1000) { error = "--fps: expected 1 to 1000, got " + *v; return std::nullopt; }
                o.fps = f;
            } else if (a == "--ads") {
                if (*v != "simulated" && *v != "desktop") { error = "--ads: expected simulated or desktop, got " + *v; return std::nullopt; }
                o.ads = *v;
            }
        } else {
            error = "unknown argument: " + a;
            return std::nullopt;
        }
    }
    // With a script, --window alone decides, even if --headless was given too. Without a script,
    // --window changes nothing here.
    if (!o.script.empty()) o.headless = !o.window;
    return o;
}

// A variable that is set but empty counts as unset. With no HOME either, the folder lies under the
// current directory.
std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return (fs::path(xdg) / "palace").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local/share/palace").string();
}

// Looks for a folder that really holds Assets/Bundles, first beside the executable and then in the
// installed layout. For /usr/bin/palace that means /usr/bin/assets, then /usr/share/palace/assets.
std::string defaultAssetsDir(const char* argv0) {
    std::error_code ec;
    // Resolves the link to the running program, so the result does not depend on the current
    // directory or on how the game was started.
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec) exe = fs::path(argv0 ? argv0 : "palace");
    fs::path beside = exe.parent_path() / "assets";
    if (fs::exists(beside / "Assets/Bundles", ec)) return beside.string();
    // Installed: bin/palace with share/palace/assets.
    fs::path installed = exe.parent_path().parent_path() / "share/palace/assets";
    if (fs::exists(installed / "Assets/Bundles", ec)) return installed.string();
    // Nothing found: a relative path, taken from the current directory.
    return "assets";
}

}  // namespace app
