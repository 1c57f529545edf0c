// palace: the game in a window, or headless on virtual time, or a scenario run.
#include <cstdio>

#include "app/App.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "palace: %s\n%s", error.c_str(), app::usageText());
        return 2;
    }
    app::App game(std::move(*options));
    return game.run();
}
