// The game in a browser page: the same options and the same App as the desktop executable. The
// App lives on the heap because the window's loop outlives main() (the browser's frame callback
// calls it after main's stack is gone). A run that ends (a scenario, a refused start) tells the
// page its exit status; the page shows the refusal or hands the result to a test.
#include <emscripten.h>

#include <cstdio>

#include "app/App.h"
#include "app/Options.h"
#include "app/platform/web/PageHooks.h"

namespace {

void tellPage(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    EM_ASM({ if (Module.palaceExited) Module.palaceExited($0); }, status);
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
    const int status = game->run();  // a window's loop does not come back
    tellPage(status);
    return status;
}
