/*
 * Opens no converter: each call returns null and leaves a reason naming `config` in `error`.
 */
#include "app/platform/TextConverter.h"

namespace app::platform {

std::unique_ptr<TextConverter> openTextConverter(const char* config, std::string& error) {
    error = std::string("the browser build has no OpenCC to convert with ") + config + " (run this check on the desktop build)";
    return nullptr;
}

}  // namespace app::platform
