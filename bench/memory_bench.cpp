// Resident memory of the game as a process (headless, second launch): at the home page, with
// the chat of a 5,000-line talk open, and after 1,000 rounds of opening and closing the views
// that close with Escape. Each figure is the process's peak resident
// size (getrusage of the child), so growth over the rounds shows as a higher peak.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/prefs/SettingsStore.h"
#include "framework/records/DataFileCipher.h"
#include "game/datas/ChatRules.h"
#include "game/mgr/DataMgr.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const std::string kBuild = PALACE_BUILD_DIR;

// The game and assets measured: the build's, or another build's for a before-and-after in one
// run (PALACE_BENCH_GAME=/path/palace PALACE_BENCH_ASSETS=/path/assets).
std::string fromEnv(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}
const std::string kPalace = fromEnv("PALACE_BENCH_GAME", kBuild + "/palace");
const std::string kAssets = fromEnv("PALACE_BENCH_ASSETS", kBuild + "/assets");

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the game on a script; the child's peak resident size in MiB (getrusage), or -1 when it
// failed.
// The game's output and errors go to `output`.
double runPeakMiB(const fs::path& data, const fs::path& script, const fs::path& output = "/dev/null") {
    // A child starts its peak at the resident size of the process it was forked from: give back
    // what building a long record took first.
    malloc_trim(0);
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string& palace = kPalace;
        const std::string& assets = kAssets;
        if (!freopen(output.c_str(), "w", stdout) || dup2(fileno(stdout), 2) < 0) _exit(127);
        execl(palace.c_str(), palace.c_str(), "--assets", assets.c_str(), "--data-dir", data.c_str(), "--script",
              script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
}

struct Folder {
    fs::path dir, data;
    bool ok = false;
    Folder() {
        static int made = 0;  // two folders may be alive at once
        dir = fs::temp_directory_path() / ("palace-memory-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        fs::create_directories(dir);
        data = dir / "data";
        ok = runPeakMiB(data, write("first.scenario", "settle\n")) > 0;
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
};

// The player's first talk (role 1, talk 1) made `count` lines long: the talk's lines before its
// final question over and over, each question answered with its first reply, the last line a
// question waiting for the player. `bytes` is the stored record's size.
bool makeLongTalk(const fs::path& data, int count = 5000, std::size_t* bytes = nullptr) {
    GameData g;
    std::string why;
    if (!DataMgr::parseDataFile(readFile(kBuild + "/assets/Assets/Bundles/Jsons/Main.json"), g, why, fw::DataFileCipher::buildKey()))
        return false;
    const TalkContent* talk = nullptr;
    for (const auto& r : g.RoleCfgData)
        if (r.id == "1" && !r.role_talk_list.empty()) talk = &r.role_talk_list[0];
    if (!talk) return false;
    eng::SettingsStore store;
    if (!store.open(data.string())) return false;
    Json user = Json::parse(store.getString("UserData"), nullptr, false);
    if (user.is_discarded() || !user.contains("RoleList") || user["RoleList"].empty()) return false;
    Json records = Json::array();
    const int lines = std::min<int>(static_cast<int>(talk->talk_list.size()), talk->end_index - 1);
    int lastQuestion = -1;
    for (int i = 0; i < count; ++i) {
        const int index = i % lines;
        const bool question = !talk->talk_list[static_cast<std::size_t>(index)].choose_list.empty();
        if (question) lastQuestion = i;
        records.push_back({{"Index", index}, {"Choose", question ? 0 : -1}, {"RoleTime", "18:00"}, {"PlayerTime", question ? "18:01" : "0"},
                           {"IsHelp", 0}, {"IsHelp2", 0}, {"isPlay", false}});
    }
    if (lastQuestion < 0) return false;
    records.erase(records.begin() + lastQuestion + 1, records.end());
    records.back()["Choose"] = -1;
    Json& role = user["RoleList"][0];
    role["State"] = -2;
    role["TalkList"][0]["TalkRecord"] = records;
    const std::string text = user.dump();
    if (bytes) *bytes = text.size();
    return store.setString("UserData", text);
}

void report(benchmark::State& state, const Folder& f, const fs::path& script) {
    double peak = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        peak = runPeakMiB(f.data, script, f.dir / "output.txt");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (peak < 0) {
            state.SkipWithError("the scenario failed");
            return;
        }
    }
    state.counters["peak_resident_MiB"] = peak;
}

void BM_ResidentAtTheHomePage(benchmark::State& state) {
    Folder f;
    if (!f.ok) return state.SkipWithError("build/palace did not start");
    report(state, f, f.write("home.scenario", "settle\nexpect-view HomePage\nwait 5\n"));
}
BENCHMARK(BM_ResidentAtTheHomePage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ResidentWithTheLongChatOpen(benchmark::State& state) {
    Folder f;
    if (!f.ok || !makeLongTalk(f.data)) return state.SkipWithError("could not make the long talk");
    report(state, f,
           f.write("chat.scenario", "settle\nexpect-view HomePage\nopen ChatView 1 1\nsettle\nexpect-view ChatView\nwait 5\n"
                                    "print-rect ChatView/TalkFrame/Viewport/Content\n"));
    // The column of bubbles spans the whole talk: "... spans (x, y0) to (x, y1) in design units".
    const std::string out = readFile((f.dir / "output.txt").string());
    const auto at = out.find("Content spans (");
    double y0 = 0, y1 = 0;
    if (at == std::string::npos || std::sscanf(out.c_str() + at, "Content spans (%*f, %lf) to (%*f, %lf)", &y0, &y1) != 2)
        return state.SkipWithError("the chat's column was not printed");
    state.counters["column_height"] = y1 - y0;
}
BENCHMARK(BM_ResidentWithTheLongChatOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Every view that closes with Escape (as the player closes it), opened and closed 1,000 times
// over. The others close only through their own buttons or flows, which the runner cannot
// name from the home page.
void BM_ResidentAfterAThousandRoundsOfViews(benchmark::State& state) {
    Folder f;
    if (!f.ok) return state.SkipWithError("build/palace did not start");
    std::string script = "settle\nexpect-view HomePage\n";
    static const char* const kViews[][2] = {{"MainMenu", ""}, {"SignIn", ""}, {"ChatView", " 1 1"}, {"CangjingPavilion", ""},
                                            {"AddGolds", ""}, {"BuyFurniture", ""}, {"ChatAgain", ""}, {"ChatFail", ""},
                                            {"NotEnoughCash", ""}, {"RemoveAds", ""}};
    for (int round = 0; round < 1000; ++round)
        for (const auto& v : kViews)
            script += std::string("open ") + v[0] + v[1] + "\nsettle\nexpect-view " + v[0] + "\nkey Escape\nsettle\nexpect-no-view " + v[0] + "\n";
    script += "expect-view HomePage\n";
    report(state, f, f.write("rounds.scenario", script));
}
BENCHMARK(BM_ResidentAfterAThousandRoundsOfViews)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

namespace {

// Memory per stored line: the game at its home page with role 1's first talk N lines long,
// against the same game with a 200-line talk. The growth of the peak resident size is set
// against the growth of the stored record (`per_record_byte`, the goal is at most 2).
void BM_ResidentPerStoredLine(benchmark::State& state) {
    Folder small, big;
    std::size_t smallBytes = 0, bigBytes = 0;
    if (!small.ok || !big.ok || !makeLongTalk(small.data, 200, &smallBytes) ||
        !makeLongTalk(big.data, static_cast<int>(state.range(0)), &bigBytes))
        return state.SkipWithError("could not make the long talks");
    const std::string home = "settle\nexpect-view HomePage\nwait 5\n";
    double base = 0, peak = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        base = runPeakMiB(small.data, small.write("home.scenario", home));
        peak = runPeakMiB(big.data, big.write("home.scenario", home));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (base < 0 || peak < 0) return state.SkipWithError("the game did not reach its home page");
    }
    const double grown = static_cast<double>(bigBytes - smallBytes);
    state.counters["record_MiB"] = static_cast<double>(bigBytes) / (1 << 20);
    state.counters["peak_resident_MiB"] = peak;
    state.counters["resident_growth_MiB"] = peak - base;
    state.counters["record_bytes_per_line"] = grown / static_cast<double>(state.range(0) - 200);
    state.counters["per_record_byte"] = (peak - base) * (1 << 20) / grown;
}
BENCHMARK(BM_ResidentPerStoredLine)->Arg(20000)->Arg(200000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

namespace {

// The arguments a view needs to open from the home page (the others open without any).
std::string viewArguments(const std::string& view) {
    if (view == "ChatView") return " 1 1";
    return "";
}

// Every screen of the view table (game/config/ViewRows.def) in table order: each row with a
// template and a view class, but the home page and its top bar (up throughout the tour) and
// the toast (which closes itself).
std::vector<std::string> everyView() {
    std::vector<std::string> views;
    std::ifstream rows(std::string(PALACE_SOURCE_DIR) + "/game/config/ViewRows.def");
    for (std::string line; std::getline(rows, line);) {
        if (line.rfind("VIEW(", 0) != 0) continue;
        std::vector<std::string> cells;
        std::string cell;
        for (char c : line.substr(5, line.find(')') - 5)) {
            if (c == ',') cells.push_back(cell), cell.clear();
            else if (c != ' ') cell += c;
        }
        cells.push_back(cell);
        if (cells.size() != 6 || cells[2] == "nullptr" || cells[5] == "NoView" || cells[0] == "HomePage" ||
            cells[0] == "TopLayer" || cells[0] == "Toast")
            continue;
        views.push_back(cells[0]);
    }
    return views;
}

// Each screen of the view table opened from the home page, then closed (with whatever it
// opened) as its close button closes it, one after the other; the resident size (now, not the
// peak) at home, with each screen open, and after all of them were closed.
void BM_ResidentAfterEveryScreen(benchmark::State& state) {
    Folder f;
    if (!f.ok) return state.SkipWithError("build/palace did not start");
    const auto views = everyView();
    std::string script = "settle\nexpect-view HomePage\nwait 5\nprint-resident home\n";
    for (const auto& v : views)
        script += "open " + v + viewArguments(v) + "\nsettle\nexpect-view " + v + "\nprint-resident " + v +
                  "\nclose-all-but HomePage TopLayer\nsettle\nexpect-no-view " + v + "\n";
    script += "wait 5\nprint-resident closed\n";
    report(state, f, f.write("screens.scenario", script));
    if (state.error_occurred()) return;
    std::ifstream out(f.dir / "output.txt");
    double home = -1, closed = -1, highest = 0;
    std::string highestView;
    int seen = 0;
    for (std::string line; std::getline(out, line);) {
        char label[64] = {};
        long kib = 0;
        if (std::sscanf(line.c_str(), "resident %63s %ld", label, &kib) != 2) continue;
        const double mib = static_cast<double>(kib) / 1024;
        if (std::string(label) == "home") home = mib;
        else if (std::string(label) == "closed") closed = mib;
        else if (++seen, mib > highest) highest = mib, highestView = label;
    }
    if (home < 0 || closed < 0 || seen != static_cast<int>(views.size()))
        return state.SkipWithError("the tour of the screens did not finish (see its output.txt)");
    state.counters["screens"] = seen;
    state.counters["home_MiB"] = home;
    state.counters["highest_with_a_screen_open_MiB"] = highest;
    state.counters["after_closing_all_MiB"] = closed;
    state.counters["closed_minus_home_MiB"] = closed - home;
    state.SetLabel("highest with " + highestView);
}
BENCHMARK(BM_ResidentAfterEveryScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
