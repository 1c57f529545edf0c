#include "engine/core/Log.h"

#include <cstdio>
#include <cstring>

namespace eng {
namespace {
std::vector<std::string>& store() {
    static std::vector<std::string> s;
    return s;
}
struct LogFile {
    std::FILE* f = nullptr;
    size_t written = 0, maxBytes = 0;
    bool full = false;
};
LogFile& logFile() {
    static LogFile lf;
    return lf;
}
void writeToFile(const char* prefix, const std::string& line) {
    LogFile& lf = logFile();
    if (!lf.f || lf.full) return;
    const size_t n = std::strlen(prefix) + line.size() + 1;
    if (lf.written + n > lf.maxBytes) {
        std::fputs("[warning] log file full: later lines are not written\n", lf.f);
        std::fflush(lf.f);
        lf.full = true;
        return;
    }
    std::fprintf(lf.f, "%s%s\n", prefix, line.c_str());
    std::fflush(lf.f);  // a crash still leaves every line written so far
    lf.written += n;
}
// Debug lines stay out of stderr; they are kept and written to the file like the others.
constexpr LogLevel kEchoLevel = LogLevel::Info;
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
    auto& s = store();
    if (s.size() >= Log::kMaxLines) s.erase(s.begin(), s.begin() + static_cast<long>(Log::kMaxLines / 4));
    s.push_back(line);
    writeToFile(prefix(level), line);
    if (level >= kEchoLevel) std::fprintf(stderr, "%s%s\n", prefix(level), line.c_str());
}
const std::vector<std::string>& Log::lines() { return store(); }
bool Log::contains(const std::string& text) {
    for (const auto& l : store())
        if (l.find(text) != std::string::npos) return true;
    return false;
}
void Log::clear() { store().clear(); }
bool Log::openFile(const std::string& path, size_t maxBytes) {
    closeFile();
    LogFile& lf = logFile();
    lf.f = std::fopen(path.c_str(), "w");
    lf.written = 0;
    lf.maxBytes = maxBytes;
    lf.full = false;
    return lf.f != nullptr;
}

void Log::closeFile() {
    LogFile& lf = logFile();
    if (lf.f) std::fclose(lf.f);
    lf.f = nullptr;
}

}  // namespace eng
