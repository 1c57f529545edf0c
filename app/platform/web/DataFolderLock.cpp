// Web: one game per browser profile, held as a Web Lock by the page's loader before the game
// starts (web/loader.js). The browser lets it go when the tab closes or crashes; a second tab
// that finds it taken gets this refusal, which the page shows in place of the game.
#include "app/DataFolderLock.h"

#include <emscripten.h>

#include "app/BuiltInTexts.h"

namespace app {

DataFolderLock::~DataFolderLock() { release(); }

bool DataFolderLock::acquire(const std::string&, std::string& error) {
    const bool held = EM_ASM_INT({ return Module.palaceTabLock === false ? 0 : 1; }) != 0;
    if (!held) {
        error = std::string(kOpenInOtherTab.shown()) + " (another game is already running in another tab)";
        return false;
    }
    _fd = 1;
    return true;
}

void DataFolderLock::release() { _fd = -1; }

}  // namespace app
