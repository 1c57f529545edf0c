#pragma once
// The command lines of the game and its tools, read against one table of options each:
// "--name value" and "--name=value" mean the same, a flag takes no value, and plain words are
// operands. What is wrong is said in words for the person who typed it; every tool exits with
// status 2 on it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct CommandOption {
    std::string name;   // "--data-dir": the spelling messages use
    std::string alias;  // another spelling ("-o"), or empty
    std::string value;  // what the value is called in the help ("DIR"), empty for a flag
    std::string help;
    // Takes the value (a flag: the empty text); returns what is wrong with it, or nothing.
    std::function<std::string(const std::string& value)> take;
};

// The plain takers: the value kept as it is (in a text, a path, an optional text), a flag set.
template <class T>
std::function<std::string(const std::string&)> keepIn(T& to) {
    return [&to](const std::string& value) {
        to = T(value);
        return std::string();
    };
}
inline std::function<std::string(const std::string&)> setFlag(bool& to) {
    return [&to](const std::string&) {
        to = true;
        return std::string();
    };
}

// Takes an operand (a plain word); returns what is wrong with it, or nothing.
using OperandTaker = std::function<std::string(const std::string& word)>;

// Reads argv[first] to argv[argc - 1]. A value may not be empty, nor start with "--" (that is
// the next option: the value was left out). Without `operand`, a plain word is an error too.
// Returns the first thing wrong, or the empty text.
std::string readCommandLine(int argc, char** argv, int first, const std::vector<CommandOption>& options,
                            const OperandTaker& operand = nullptr);

// The options' lines of a --help text: "  --data-dir DIR        the player's data folder".
std::string describeOptions(const std::vector<CommandOption>& options);

// A content tool's command line, with "--help, -h" added to its options. When it is wrong,
// says so on standard error ("palace-lint: unknown option --strict") with the usage; when it
// asks for help, prints the usage and the options. Returns the exit status then (2 or 0), or
// nothing when the tool goes on.
std::optional<int> readToolCommandLine(const std::string& tool, const std::string& usage, int argc, char** argv, int first,
                                       std::vector<CommandOption> options, const OperandTaker& operand = nullptr);

}  // namespace eng
