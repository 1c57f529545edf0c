// Web: no font system; the page ships each face of the game, cut down to the characters its texts
// use, at /fonts/FACE.ttf in the page's file system.
#include "engine/platform/FontFiles.h"

#include <filesystem>

namespace eng::platform {

std::string findFontFile(const std::string& face, const char*) {
    const std::string path = "/fonts/" + face + ".ttf";
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

}  // namespace eng::platform
