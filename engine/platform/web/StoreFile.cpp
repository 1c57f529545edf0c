// Web: the page downloads and picks the file (web/loader.js: palaceExportStore and
// palaceImportStore, which go through the app's palace_store_export and palace_store_import).
#include "engine/platform/StoreFile.h"

#include <emscripten.h>

#include <utility>

namespace {

std::function<void(const std::string&)> gRefused;

}  // namespace

// The page's answer to an import it could not take.
extern "C" EMSCRIPTEN_KEEPALIVE void palace_store_file_refused(const char* why) {
    if (gRefused) gRefused(why ? why : "");
}

namespace eng::platform {

bool storeFileOffered() {
    return EM_ASM_INT({ return Module.palaceExportStore && Module.palaceImportStore ? 1 : 0; }) != 0;
}

bool exportStoreFile() {
    return EM_ASM_INT({ return Module.palaceExportStore && Module.palaceExportStore() ? 1 : 0; }) != 0;
}

void importStoreFile(std::function<void(const std::string&)> refused) {
    gRefused = std::move(refused);
    EM_ASM({ if (Module.palaceImportStore) Module.palaceImportStore(); });
}

}  // namespace eng::platform
