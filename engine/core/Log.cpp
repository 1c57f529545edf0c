#include "engine/core/Log.h"

#include <cstdio>

namespace eng {
namespace {
std::vector<std::string>& store() {
    static std::vector<std::string> s;
    return s;
}
LogLevel& echoLevel() {
    static LogLevel l = LogLevel::Info;
    return l;
}
const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "[debug] ";
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}
}  // namespace

void Log::write(LogLevel level, const std::string& line) {
    store().push_back(line);
    if (level >= echoLevel()) std::fprintf(stderr, "%s%s\n", prefix(level), line.c_str());
}
const std::vector<std::string>& Log::lines() { return store(); }
bool Log::contains(const std::string& text) {
    for (const auto& l : store())
        if (l.find(text) != std::string::npos) return true;
    return false;
}
void Log::clear() { store().clear(); }
void Log::setEchoLevel(LogLevel level) { echoLevel() = level; }

}  // namespace eng
