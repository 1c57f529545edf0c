/*
 * Runs scenarios, which are texts with one command per line. runText() looks the first word up in
 * _commands and calls the handler with the other words and with the raw rest of the line; the
 * handler returns an empty string or the reason it failed. The first failure ends the run with
 * status 1 and is kept in _lastError, unless mayTolerate() lets it pass. The constructor adds the
 * engine's commands, which find nodes with findPath() and act on the game through RunnerHost.
 * Taps, drags and keys also run frames, so the next line sees their effect.
 */
#include "app/ScenarioRunner.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/RunnerHost.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"

namespace app {
namespace {

// strtod rather than from_chars: the browser build's standard library reads no doubles with it.
// Read as from_chars does: no blank, sign "+" or hex form before the number.
bool parseNumber(const std::string& s, double& out) {
    // strtod by itself would take " 5", "+5" and "0x10".
    if (s.empty() || s[0] == '+' || std::isspace(static_cast<unsigned char>(s[0])) || s.find_first_of("xX") != std::string::npos)
        return false;
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    // The whole string must be used up, so "3s" fails, and ERANGE refuses "1e999". "inf" and "nan"
    // still pass; a caller that needs a bounded value has to test for it.
    return end == s.c_str() + s.size() && errno != ERANGE;
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// A day of game time per command is more than any scenario needs, and still ends.
constexpr double kMaxWaitSeconds = 86400;

}  // namespace

std::vector<std::string> ScenarioRunner::splitWords(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// Walks down from `root` one name at a time. A part may end in [k] to take the k-th child of that
// name, counted from 0; without it the first one is taken. Empty parts are skipped, so "/A//B"
// means "A/B" and an empty path gives `root` itself, which callers have to rule out. Children
// already marked for destruction do not count. Null when a part has no match.
eng::Node* ScenarioRunner::findPath(eng::Node* root, const std::string& path) {
    eng::Node* cur = root;
    std::istringstream parts(path);
    std::string part;
    while (cur && std::getline(parts, part, '/')) {
        if (part.empty()) continue;
        size_t index = 0;
        if (const size_t open = part.rfind('['); open != std::string::npos && part.back() == ']') {
            double k = -1;
            // "Item[]", "Item[x]", "Item[-1]" and "Item[1.5]" find nothing, rather than falling
            // back to the first Item.
            if (!parseNumber(part.substr(open + 1, part.size() - open - 2), k) || k < 0 || k != static_cast<size_t>(k)) return nullptr;
            index = static_cast<size_t>(k);
            part.erase(open);
        }
        eng::Node* next = nullptr;
        for (int i = 0; i < cur->childCount() && !next; ++i) {
            eng::Node* c = cur->child(i);
            // index-- must come last, so that only live children of the right name use it up. For
            // "Item[1]" the first Item takes index from 1 to 0 and the second one matches.
            if (c->name() == part && !c->destroyRequested() && index-- == 0) next = c;
        }
        cur = next;
    }
    return cur;
}

ScenarioRunner::ScenarioRunner(RunnerHost& host) : _host(host) { addEngineCommands(); }

void ScenarioRunner::addEngineCommands() {
    // Checks only for too few words; extra ones pass and are left to the handler.
    auto needs = [](const std::vector<std::string>& a, size_t n, const char* usage) -> std::string {
        return a.size() < n ? std::string("expected arguments ") + usage + ", got " + std::to_string(a.size()) + " argument(s)" : "";
    };
    // The root counts as not found, so an empty path or "/" cannot make a command act on the whole
    // UI.
    auto findNode = [this](const std::string& path, std::string& err) -> eng::Node* {
        eng::Node* root = _host.uiRoot();
        eng::Node* n = root ? findPath(root, path) : nullptr;
        if (!n || n == root) err = "expected a node at " + inQuotes(path) + ", got none";
        return n == root ? nullptr : n;
    };
    // The middle of the node's rectangle in design units, as the host's pointer calls and
    // hitTest() take it.
    auto centre = [](eng::Node* n) {
        const eng::Rect r = n->localRect();
        return n->localToWorld().apply({r.x + r.w / 2, r.y + r.h / 2});
    };

    addCommand("wait", [this, needs](auto& a, auto&) -> std::string {
        if (auto e = needs(a, 1, "SECONDS"); !e.empty()) return e;
        double s;
        // Also refuses "inf" and "nan" (which from_chars reads): a wait must end.
        if (!parseNumber(a[0], s) || !(s >= 0 && s <= kMaxWaitSeconds))
            return "wait: expected a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds)) +
                   ", got " + inQuotes(a[0]);
        _host.runFor(s);
        return "";
    });
    addCommand("settle", [this](auto&, auto&) -> std::string {
        if (!_host.settle(30.0)) return "expected the game to settle within 30 s, got loads, views or tweens still pending";
        return "";
    });
    addCommand("tap", [this, needs, findNode, centre](auto& a, const std::string& rest) -> std::string {
        if (auto e = needs(a, 1, "PATH"); !e.empty()) return e;
        // The path is the whole rest of the line: nodes the engine makes have blanks in their
        // names ("Dropdown List/Item 1").
        const size_t b = rest.find_first_not_of(" \t"), e = rest.find_last_not_of(" \t");
        // needs() has found at least one word, so neither b nor e can be npos.
        const std::string path = rest.substr(b, e - b + 1);
        std::string err;
        eng::Node* n = findNode(path, err);
        if (!n) return err;
        if (!n->activeInHierarchy()) return "expected " + inQuotes(path) + " to be active, got inactive";
        const eng::Vec2 p = centre(n);
        eng::Node* hit = _host.hitTest(p);
        // A hit on something inside the node counts, such as the label of a button. A view lying
        // over the centre makes the tap fail, as it would stop a player's finger.
        if (!hit || (hit != n && !n->isAncestorOf(hit)))
            return "expected " + inQuotes(path) + " to be the topmost hit at its centre, got " + (hit ? inQuotes(hit->path()) : std::string("nothing"));
        _host.pointerDown(p);
        // A frame after the press and another after the release, so the game has run on each
        // before the next command looks at it.
        _host.frames(1);
        _host.pointerUp(p);
        _host.frames(1);
        return "";
    });
    // The path must be a single word here, as DX and DY follow it. Unlike tap, drag does not ask
    // whether the node is the topmost hit.
    addCommand("drag", [this, needs, findNode, centre](auto& a, auto&) -> std::string {
        if (auto e = needs(a, 3, "PATH DX DY"); !e.empty()) return e;
        double dx, dy;
        if (!parseNumber(a[1], dx) || !parseNumber(a[2], dy)) return "expected numbers DX DY, got " + inQuotes(a[1] + " " + a[2]);
        std::string err;
        eng::Node* n = findNode(a[0], err);
        if (!n) return err;
        if (!n->activeInHierarchy()) return "expected " + inQuotes(a[0]) + " to be active, got inactive";
        const eng::Vec2 p = centre(n);
        _host.pointerDown(p);
        _host.frames(1);
        const int steps = 10;
        // The way is cut into even moves with a frame after each, so the game sees the points
        // between: with DX 200 the pointer goes to x + 20, x + 40 and so on up to x + 200, where
        // it is then released.
        for (int i = 1; i <= steps; ++i) {
            _host.pointerMove({p.x + static_cast<float>(dx) * i / steps, p.y + static_cast<float>(dy) * i / steps});
            _host.frames(1);
        }
        _host.pointerUp({p.x + static_cast<float>(dx), p.y + static_cast<float>(dy)});
        _host.frames(1);
        return "";
    });
    addCommand("shot", [this, needs](auto& a, auto&) -> std::string {
        if (auto e = needs(a, 1, "FILE [SCALE]"); !e.empty()) return e;
        double scale = 1;
        // Written as a negated range so that "nan", which parseNumber() lets through, is refused
        // as well.
        if (a.size() > 1 && (!parseNumber(a[1], scale) || !(scale > 0 && scale <= 1)))
            return "shot: expected a scale above 0 and at most 1, got " + inQuotes(a[1]);
        // A folder is made only inside the working folder; anywhere else it must exist already.
        const std::filesystem::path file(a[0]);
        bool inside = file.is_relative();
        // Judged by the path's text alone: any ".." part makes it count as outside, even in
        // "a/../b.png", which would end up inside.
        for (const auto& part : file) inside = inside && part != "..";
        std::error_code ec;
        if (!inside && file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), ec))
            return "shot: expected an existing folder for " + inQuotes(a[0]) + ", got none (folders are made only below the working folder)";
        std::string err;
        if (!_host.screenshot(a[0], static_cast<float>(scale), err)) return "expected a screenshot in " + inQuotes(a[0]) + ", got " + err;
        return "";
    });
    // Does not use findNode, because a missing node is an answer here and not an error:
    // expect-inactive holds for it, while expect-active fails and says that there is no such node.
    auto activeCheck = [this, needs](bool want) {
        return [this, needs, want](auto& a, auto&) -> std::string {
            if (auto e = needs(a, 1, "PATH"); !e.empty()) return e;
            eng::Node* root = _host.uiRoot();
            eng::Node* n = root ? findPath(root, a[0]) : nullptr;
            if (n == root) n = nullptr;
            const bool active = n && n->activeInHierarchy();
            if (active == want) return "";
            if (!n && want) return "expected " + inQuotes(a[0]) + " to be active, got no such node";
            return "expected " + inQuotes(a[0]) + " to be " + (want ? "active" : "inactive") + ", got " + (active ? "active" : "inactive");
        };
    };
    addCommand("expect-active", activeCheck(true));
    addCommand("expect-inactive", activeCheck(false));
    addCommand("expect-text", [this, needs, findNode](auto& a, const std::string& rest) -> std::string {
        if (auto e = needs(a, 1, "PATH TEXT"); !e.empty()) return e;
        std::string err;
        eng::Node* n = findNode(a[0], err);
        if (!n) return err;
        // The text is everything after the path, as written.
        std::string want = rest.substr(std::min(rest.size(), rest.find(a[0]) + a[0].size()));
        const size_t b = want.find_first_not_of(" \t");
        // Blanks before the text are dropped; those inside and after it must match the label. With
        // nothing after the path, the label is expected to be empty.
        want = b == std::string::npos ? "" : want.substr(b);
        std::string got;
        if (!_host.nodeText(n, got)) return "expected a text label on " + inQuotes(a[0]) + ", got none";
        if (got != want) return "expected text " + inQuotes(want) + ", got " + inQuotes(got);
        return "";
    });
    addCommand("expect-log", [](auto& a, const std::string& rest) -> std::string {
        const size_t b = rest.find_first_not_of(" \t");
        const std::string want = b == std::string::npos ? "" : rest.substr(b);
        // An empty text would say nothing about the log, so it is refused instead of searched for.
        if (want.empty()) return "expected arguments TEXT, got none";
        if (eng::Log::contains(want)) return "";
        return "expected a log line containing " + inQuotes(want) + ", got " + std::to_string(eng::Log::lines().size()) + " lines without it";
    });
    addCommand("dump", [this, needs](auto& a, auto&) -> std::string {
        if (auto e = needs(a, 1, "FILE"); !e.empty()) return e;
        std::ofstream out(a[0]);
        // A stored value need not be UTF-8 (a damaged store): such bytes are written as U+FFFD.
        out << dump().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
        // A file that could not be opened leaves the stream failed, so this one test covers that
        // case too.
        if (!out) return "expected to write " + inQuotes(a[0]) + ", got a write error";
        return "";
    });
    addCommand("print-rect", [needs, findNode](auto& a, auto&) -> std::string {
        if (auto e = needs(a, 1, "PATH"); !e.empty()) return e;
        std::string err;
        eng::Node* n = findNode(a[0], err);
        if (!n) return err;
        const eng::Rect r = n->localRect();
        const eng::Vec2 lo = n->localToWorld().apply({r.x, r.y}), hi = n->localToWorld().apply({r.x + r.w, r.y + r.h});
        eng::Log::info(a[0] + " spans (" + std::to_string(lo.x) + ", " + std::to_string(lo.y) + ") to (" +
                       std::to_string(hi.x) + ", " + std::to_string(hi.y) + ") in design units");
        return "";
    });
    addCommand("clock", [this, needs](auto& a, auto&) -> std::string {
        if (auto e = needs(a, 1, "ISO-8601"); !e.empty()) return e;
        std::string err;
        if (!_host.setClock(a[0], err)) return "expected an ISO-8601 date and time, got " + inQuotes(a[0]);
        return "";
    });
    addCommand("key", [this, needs](auto& a, auto&) -> std::string {
        if (auto e = needs(a, 1, "NAME"); !e.empty()) return e;
        eng::KeyPress key;
        if (!eng::Input::parseKey(a[0], key)) return "expected a key name such as Escape, Space, 1 or Alt+Return, got " + inQuotes(a[0]);
        // One frame takes the key; a button it presses is tapped on the next.
        eng::Input::keyDown(key);
        _host.frames(3);
        return "";
    });
    addCommand("restart", [this](auto&, auto&) -> std::string {
        _host.restart();
        return "";
    });
    addCommand("tolerant", [this](auto& a, auto&) -> std::string {
        if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return "tolerant: expected on or off, got " + std::to_string(a.size()) + " argument(s)";
        // Holds for the lines that follow until the next `tolerant`; runText() does not reset it
        // at the end of a text.
        _tolerant = a[0] == "on";
        return "";
    });
}

bool ScenarioRunner::mayTolerate(const std::string& command) const {
    // Only the player's own actions: a tap on a button that has gone is what random play does
    // all the time. An expectation that fails always ends the run.
    static const char* const kActions[] = {"tap", "drag", "reply", "key", "open", "tap-any", "drag-any", "reply-best", "chat-next"};
    // Depth 1 is a line of the scenario itself. A line run from inside a command is at depth 2 or
    // more: its failure always stops that inner text, and whether to forgive is decided once, for
    // the outer command.
    if (!_tolerant || _depth != 1) return false;
    for (const char* a : kActions)
        if (command == a) return true;
    return false;
}

// Calls each function in _dump now, so the result shows the game at this moment. The ordered type
// keeps the entries in the order they are added, with the log after them; an entry named "log"
// would be replaced by it.
nlohmann::ordered_json ScenarioRunner::dump() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (auto& [name, fn] : _dump) j[name] = fn();
    j["log"] = eng::Log::lines();
    return j;
}

// Returns 0 when the text ran to its end, tolerated failures included, and 1 at the first other
// failure, after which no further line runs.
int ScenarioRunner::runText(const std::string& name, const std::string& text) {
    // A command may run lines of its own (`reply` taps); their failures are the command's.
    struct Depth {
        int& d;
        explicit Depth(int& v) : d(++v) {}
        // Lowers the count on every way out, the early return and an exception included.
        ~Depth() { --d; }
    } depth(_depth);
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Left by files with Windows line ends; it would stay at the end of `rest` and spoil the
        // comparison in expect-text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // "#" starts a comment: at the start of a line, or after a blank.
        if (line.find_first_not_of(" \t") == line.find('#')) continue;
        // A "#" without a space before it stays, so "tap Item#2" keeps its name. Expected texts
        // are cut as well: "expect-text A No #1" looks for "No".
        if (auto hash = line.find(" #"); hash != std::string::npos) line.erase(hash);
        auto words = splitWords(line);
        if (words.empty()) continue;
        // A copy, because the erase below removes the word from the list.
        const std::string cmd = words[0];
        words.erase(words.begin());
        // Keeps the blanks that splitWords() loses: for "tap Dropdown List/Item 1" the words are
        // three pieces, while `rest` still holds the path whole.
        const std::string rest = line.substr(line.find(cmd) + cmd.size());
        std::string err;
        auto it = _commands.find(cmd);
        if (it == _commands.end()) err = "expected a command, got " + inQuotes(cmd);
        else err = it->second(words, rest);
        if (!err.empty() && mayTolerate(cmd)) {
            ++_tolerated;
            eng::Log::info("tolerated " + name + ":" + std::to_string(lineNo) + ": " + err);
        } else if (!err.empty()) {
            _lastError = name + ":" + std::to_string(lineNo) + ": " + err;
            return 1;
        }
    }
    return 0;
}

int ScenarioRunner::runFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        _lastError = path + ":0: expected a readable scenario file, got none";
        return 1;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return runText(path, ss.str());
}

}  // namespace app
