#pragma once
// The engine's log: every line is kept (tests and the scenario runner read them) and echoed to stderr.
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    static void debug(const std::string& line) { write(LogLevel::Debug, line); }
    static void info(const std::string& line) { write(LogLevel::Info, line); }
    static void warning(const std::string& line) { write(LogLevel::Warning, line); }
    static void error(const std::string& line) { write(LogLevel::Error, line); }
    static void write(LogLevel level, const std::string& line);

    static const std::vector<std::string>& lines();
    static bool contains(const std::string& text);
    static void clear();
    // Lines at or above this level are echoed to stderr (all are kept).
    static void setEchoLevel(LogLevel level);
};

}  // namespace eng
