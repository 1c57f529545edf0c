#pragma once
// The engine's log: lines are kept in memory (tests and the scenario runner read them), echoed to
// stderr and, once a file is opened, written to it. Both are bounded: memory keeps the newest
// kMaxLines lines, the file stops with one notice line at its byte bound.
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    static constexpr size_t kMaxLines = 20000;

    static void debug(const std::string& line) { write(LogLevel::Debug, line); }
    static void info(const std::string& line) { write(LogLevel::Info, line); }
    static void warning(const std::string& line) { write(LogLevel::Warning, line); }
    static void error(const std::string& line) { write(LogLevel::Error, line); }
    static void write(LogLevel level, const std::string& line);

    static const std::vector<std::string>& lines();
    static bool contains(const std::string& text);
    static void clear();
    // Writes every later line to this file (truncating it), up to maxBytes; false when it cannot
    // be opened. closeFile() ends it.
    static bool openFile(const std::string& path, size_t maxBytes);
    static void closeFile();
};

}  // namespace eng
