// Desktop: log lines are echoed on stderr.
#include "engine/platform/Console.h"

#include <cstdio>

namespace eng::platform {

void echoLogLine(LogLevel, const char* prefix, const std::string& line) { std::fprintf(stderr, "%s%s\n", prefix, line.c_str()); }

}  // namespace eng::platform
