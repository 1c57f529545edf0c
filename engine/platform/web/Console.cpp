// Web: log lines go to the browser's console, at the console's matching level.
#include "engine/platform/Console.h"

#include <emscripten.h>

namespace eng::platform {

void echoLogLine(LogLevel level, const char* prefix, const std::string& line) {
    int flags = EM_LOG_CONSOLE;
    if (level == LogLevel::Error) flags |= EM_LOG_ERROR;
    else if (level == LogLevel::Warning) flags |= EM_LOG_WARN;
    else if (level == LogLevel::Debug) flags |= EM_LOG_DEBUG;
    else flags |= EM_LOG_INFO;
    emscripten_log(flags, "%s%s", prefix, line.c_str());
}

}  // namespace eng::platform
