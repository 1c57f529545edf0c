#pragma once
// Where log lines are echoed as they are written (the log keeps them in memory too).
#include <string>

#include "engine/core/Log.h"

namespace eng::platform {

void echoLogLine(LogLevel level, const char* prefix, const std::string& line);

}  // namespace eng::platform
