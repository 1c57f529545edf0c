#pragma once
// Runs a scenario file: one command per line, "#" starts a comment. Each command either acts
// (tap, wait, shot, ...) or expects (expect-text, expect-log, ...). The first failed
// expectation stops the run with "FILE:LINE: expected ..., got ...".
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng { class Node; }

namespace app {

class RunnerHost;

class ScenarioRunner {
public:
    // A command gets its arguments (the words after its name) and the raw rest of the line
    // (for texts with blanks). It returns an empty string on success, or the failure
    // message "expected ..., got ...".
    using Command = std::function<std::string(const std::vector<std::string>& args, const std::string& rest)>;
    using DumpSection = std::function<nlohmann::ordered_json()>;

    explicit ScenarioRunner(RunnerHost& host);

    void addCommand(const std::string& name, Command fn) { _commands[name] = std::move(fn); }
    void addDumpSection(const std::string& name, DumpSection fn) { _dump.emplace_back(name, std::move(fn)); }

    // Returns the process exit status: 0 when every line succeeded, 1 at the first failure.
    int runFile(const std::string& path);
    // Runs lines from memory (tests); `name` stands for the file name in messages.
    int runText(const std::string& name, const std::string& text);
    const std::string& lastError() const { return _lastError; }
    // Failed actions let go by `tolerant on` (random play): a failed tap, drag, reply, key or
    // open is logged as "tolerated FILE:LINE: ..." and the run goes on.
    int toleratedCount() const { return _tolerated; }

    nlohmann::ordered_json dump() const;
    static std::vector<std::string> splitWords(const std::string& line);
    // A node below `root` by path: "a/b/c", where "b[2]" is the third child named "b" (list
    // rows share a name). Null when there is none.
    static eng::Node* findPath(eng::Node* root, const std::string& path);

private:
    void addEngineCommands();
    bool mayTolerate(const std::string& command) const;
    RunnerHost& _host;
    std::map<std::string, Command> _commands;
    std::vector<std::pair<std::string, DumpSection>> _dump;
    std::string _lastError;
    bool _tolerant = false;
    int _depth = 0;
    int _tolerated = 0;
};

}  // namespace app
