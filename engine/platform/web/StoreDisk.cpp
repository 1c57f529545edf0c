// Web: the data folder is an IndexedDB-backed file system kept in memory; after each write the
// page copies it to IndexedDB (web/loader.js: one copy at a time, the writes of a frame together).
#include "engine/platform/StoreDisk.h"

#include <emscripten.h>

namespace eng::platform {

void storeWritten() {
    EM_ASM({
        if (Module.palaceStoreWritten) Module.palaceStoreWritten();
    });
}

}  // namespace eng::platform
