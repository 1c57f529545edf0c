/*
 * Reads command lines against a table of options and prints help from the same table. Errors
 * travel as text, with an empty text meaning success, and reading stops at the first one.
 * Callbacks run as their words are met, so options ahead of a faulty word have already taken
 * effect.
 */
#include "engine/core/CommandLine.h"

#include <algorithm>
#include <iostream>

namespace eng {
namespace {

const CommandOption* find(const std::vector<CommandOption>& options, const std::string& name) {
    for (const auto& o : options)
        if (o.name == name || (!o.alias.empty() && o.alias == name)) return &o;
    return nullptr;
}

}  // namespace

std::string readCommandLine(int argc, char** argv, int first, const std::vector<CommandOption>& options,
                            const OperandTaker& operand) {
    for (int i = first; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.size() < 2 || word[0] != '-') {  // "-" alone is an operand too: standard input
            if (!operand) return "unknown argument: " + word;
            if (std::string why = operand(word); !why.empty()) return why;
            continue;
        }
        // Only "--" words split at "=": "--size=3" gives "--size" and "3", while "-s=3" is looked
        // up whole.
        const auto eq = word.rfind("--", 0) == 0 ? word.find('=') : std::string::npos;
        const std::string name = word.substr(0, eq);
        const CommandOption* o = find(options, name);
        if (!o) return "unknown option " + name;
        std::string value;
        // The option's `value` is the label shown in help; an empty one marks a flag.
        if (o->value.empty()) {
            if (eq != std::string::npos) return o->name + " takes no value";
        } else if (eq != std::string::npos) {
            value = word.substr(eq + 1);
        } else if (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) {
            // A next word with a single dash is accepted, so "--shift -5" works. A value starting
            // with "--" needs the "=" form.
            value = argv[++i];
        } else {
            return o->name + " needs a value";
        }
        if (!o->value.empty() && value.empty()) return o->name + " needs a value, not an empty text";
        if (std::string why = o->take(value); !why.empty()) return why;
    }
    return "";
}

std::string describeOptions(const std::vector<CommandOption>& options) {
    constexpr std::size_t kHelpColumn = 24;
    std::string out;
    for (const auto& o : options) {
        std::string line = "  " + o.name + (o.alias.empty() ? "" : ", " + o.alias) + (o.value.empty() ? "" : " " + o.value);
        // Pads to column 24 with at least two spaces: 10 characters get 14, and 30 get 2. The
        // inner min keeps the unsigned subtraction from wrapping.
        line.append(std::max<std::size_t>(kHelpColumn - std::min(line.size(), kHelpColumn), 2), ' ');
        out += line + o.help + "\n";
    }
    return out;
}

// Returns an exit code when the tool should end, 0 after help or 2 after an error, and nothing
// when it should carry on.
std::optional<int> readToolCommandLine(const std::string& tool, const std::string& usage, int argc, char** argv, int first,
                                       std::vector<CommandOption> options, const OperandTaker& operand) {
    bool help = false;
    // Only sets a flag, so an error later on the line still wins over help. Added last, it yields
    // to a tool's own option of the same name.
    options.push_back({"--help", "-h", "", "this text", [&help](const std::string&) {
                           help = true;
                           return std::string();
                       }});
    if (const std::string why = readCommandLine(argc, argv, first, options, operand); !why.empty()) {
        std::cerr << tool << ": " << why << "\n" << usage;
        return 2;
    }
    if (!help) return std::nullopt;
    std::cout << usage << describeOptions(options);
    return 0;
}

}  // namespace eng
