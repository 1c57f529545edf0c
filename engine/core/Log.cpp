#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/platform/Console.h"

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
// The file's lines start with the local time and its offset from UTC, to the millisecond, so a
// player's report can be laid beside what they saw ("2027-01-02T13:40:01.123+0800 [info] ...").
std::string timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&t, &local);
    char day[32], zone[8];
    std::strftime(day, sizeof day, "%Y-%m-%dT%H:%M:%S", &local);
    std::strftime(zone, sizeof zone, "%z", &local);
    char out[48];
    std::snprintf(out, sizeof out, "%s.%03d%s ", day, static_cast<int>(ms), zone);
    return out;
}

void writeToFile(const char* prefix, const std::string& line) {
    LogFile& lf = logFile();
    if (!lf.f || lf.full) return;
    const std::string stamp = timestamp();
    const size_t n = stamp.size() + std::strlen(prefix) + line.size() + 1;
    if (lf.written + n > lf.maxBytes) {
        std::fprintf(lf.f, "%s[warning] log file full: later lines are not written\n", stamp.c_str());
        std::fflush(lf.f);
        lf.full = true;
        return;
    }
    std::fprintf(lf.f, "%s%s%s\n", stamp.c_str(), prefix, line.c_str());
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
    if (level >= kEchoLevel) platform::echoLogLine(level, prefix(level), line);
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
    // Cleared so that a second closeFile, or the one inside openFile, does not close the same
    // handle twice.
    lf.f = nullptr;
}

}  // namespace eng
