// The game in a browser page: the same options and the same App as the desktop executable. The
// App lives on the heap because the window's loop outlives main() (the browser's frame callback
// calls it after main's stack is gone). A run that ends (a scenario, a refused start) tells the
// page its exit status; the page shows the refusal or hands the result to a test. An exception
// nothing else caught, in the start or in any frame, takes the desktop build's last resort: the
// log line, and the player's message in the page instead of a frozen or blank game.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "app/App.h"
#include "app/LastResort.h"
#include "app/Options.h"
#include "app/platform/web/PageHooks.h"
#include "engine/platform/web/FrameGuard.h"

namespace {

void tellPage(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    EM_ASM({ if (Module.palaceExited) Module.palaceExited($0); }, status);
}

// The page puts the message where the game was.
void showOnPage(const std::string& message) {
    EM_ASM({ if (Module.palaceLastResort) Module.palaceLastResort(UTF8ToString($0)); }, message.c_str());
}

// Each frame inside the last resort: a frame that throws ends the loop and the run.
double guardedFrame(const std::function<double()>& frame) {
    double next = -1;
    const int status = app::runToTheEnd(
        [&] {
            next = frame();
            return 0;
        },
        showOnPage);
    if (status == 0) return next;
    tellPage(status);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = app::parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "palace: %s\n", error.c_str());
        tellPage(2);
        return 2;
    }
    static app::App* game = new app::App(std::move(*options));
    app::web::installPageHooks(*game);
    eng::platform::setFrameGuard(guardedFrame);
    // A window's loop does not come back: handing it to the browser unwinds this stack by the
    // browser's own means, which this catch lets pass (a normal start logs no unexpected error).
    const int status = app::runToTheEnd([] { return game->run(); }, showOnPage);
    tellPage(status);
    return status;
}
