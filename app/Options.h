#pragma once
// Command-line options of the palace executable.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    std::string script;           // --script FILE (headless unless --window)
    bool window = false;          // --window: a scenario in a real window
    std::string dataDir;          // --data-dir DIR (default: the player's data folder)
    std::string assets;           // --assets DIR (default: the build's asset folder)
    std::string lang;             // --lang zh-CN | zh-TW | ...
    std::optional<std::string> clock;  // --clock ISO-8601
    std::optional<std::uint64_t> seed;
    int fps = 0;                  // --fps N (0: the game's own target)
    std::string ads;              // --ads simulated
    bool analytics = false;       // --analytics: print the reported analytics names and exit
    std::string printRecord;      // --print-record KEY: print a stored record and exit
    bool help = false;
    bool version = false;         // --version
};

// Parses argv; on a bad argument returns nullopt and sets `error` to a message for the player.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
const char* usageText();

// The player's data folder: $XDG_DATA_HOME/palace, else ~/.local/share/palace.
std::string defaultDataDir();
// The asset folder next to the executable (build/assets), else the installed one
// (../share/palace/assets), else ./assets.
std::string defaultAssetsDir(const char* argv0);
// The game's 128-pixel icon: build/icons beside the executable, or the installed hicolor one;
// empty when neither is there.
std::string defaultIconPath();

}  // namespace app
