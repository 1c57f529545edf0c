// palace: the game in a window, or headless on virtual time, or a scenario run.
#include <SDL.h>

#include <clocale>
#include <cstdio>
#include <cstring>

#include "app/App.h"
#include "app/BuiltInTexts.h"
#include "app/LastResort.h"
#include "app/Options.h"

// The player's character type, so that X11 takes the window's legacy title (WM_NAME) as UTF-8.
// Only LC_CTYPE: numbers are still read and written the same way whatever the player's locale.
static void useThePlayersCharacters() {
    const char* got = std::setlocale(LC_CTYPE, "");
    if (!got || !(std::strstr(got, "UTF-8") || std::strstr(got, "utf8"))) std::setlocale(LC_CTYPE, "C.UTF-8");
}

int main(int argc, char** argv) {
    useThePlayersCharacters();
    std::string error;
    auto options = app::parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "palace: %s\n%s", error.c_str(), app::usageText());
        return 2;
    }
    const bool window = !options->headless;
    // The game is still alive when the catch runs, so its log file takes the line; it closes
    // after, as on any other end.
    app::App game(std::move(*options));
    return app::runToTheEnd([&game] { return game.run(); },
                            [window](const std::string& message) {
                                if (window)
                                    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, app::kGameName.shown(),
                                                             message.c_str(), nullptr);
                            });
}
