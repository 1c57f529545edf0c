// Boot cost: the game started as a process until its home page is up and the loading cover is
// gone (a second launch on a warm disk, headless), against the bare work of reading,
// deciphering and parsing the three data files and the four save records it loads on the way.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/prefs/SettingsStore.h"
#include "framework/records/RecordFields.h"
#include "framework/records/DataFileCipher.h"
#include "game/datas/CaseDataRunData.h"
#include "game/datas/LotteryDataRunData.h"
#include "game/datas/OnlineDataRunData.h"
#include "game/datas/UserRunData.h"
#include "game/mgr/DataMgr.h"

namespace {

namespace fs = std::filesystem;

const std::string kBuild = PALACE_BUILD_DIR;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The game and assets measured: the build's, or another build's for a before-and-after in one
// run (PALACE_BENCH_GAME=/path/palace PALACE_BENCH_ASSETS=/path/assets).
std::string fromEnv(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

int run(const std::string& args) {
    const std::string cmd = fromEnv("PALACE_BENCH_GAME", kBuild + "/palace") + " --assets " +
                            fromEnv("PALACE_BENCH_ASSETS", kBuild + "/assets") + " " + args + " > /dev/null 2>&1";
    return std::system(cmd.c_str());
}

// A data folder past its first launch, and the scenario that waits for the home page.
struct Warm {
    fs::path dir, data, script;
    bool ok = false;
    Warm() {
        dir = fs::temp_directory_path() / ("palace-boot-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        data = dir / "data";
        script = dir / "home.scenario";
        std::ofstream(dir / "first.scenario") << "settle\n";
        std::ofstream(script) << "settle\nexpect-view HomePage\nexpect-inactive UILoading\n";
        // The first launch plays the story; the second one warms the disk for the runs.
        ok = run("--data-dir " + data.string() + " --script " + (dir / "first.scenario").string()) == 0 &&
             run("--data-dir " + data.string() + " --script " + script.string()) == 0;
    }
    ~Warm() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Warm& warm() {
    static Warm w;
    return w;
}

void BM_ProcessStartToHomeReady(benchmark::State& state) {
    Warm& w = warm();
    if (!w.ok) {
        state.SkipWithError("build/palace did not reach the home page (build palace and the assets; are the home views registered?)");
        return;
    }
    const std::string args = "--data-dir " + w.data.string() + " --script " + w.script.string();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const int rc = run(args);
        const auto t1 = std::chrono::steady_clock::now();
        if (rc != 0) {
            state.SkipWithError("a boot did not reach the home page");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}
BENCHMARK(BM_ProcessStartToHomeReady)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// A day of game time on the home page, headless (5,184,000 frames of 1/60 s), process start to
// exit; the counter says how many times faster than real time the game ran.
void BM_DayOnTheHomePage(benchmark::State& state) {
    Warm& w = warm();
    if (!w.ok) {
        state.SkipWithError("build/palace did not reach the home page");
        return;
    }
    const fs::path day = w.dir / "day.scenario";
    std::ofstream(day) << "settle\nexpect-view HomePage\nwait 86400\n";
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const int rc = run("--data-dir " + w.data.string() + " --script " + day.string());
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (rc != 0) {
            state.SkipWithError("the day on the home page failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["times_real_time"] = 86400.0 / seconds;
}
BENCHMARK(BM_DayOnTheHomePage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The bare work of a launch as a process (bench/bare_launch.cpp), in the same run as the boot.
void BM_BareLaunchProcess(benchmark::State& state) {
    Warm& w = warm();
    const std::string cmd = kBuild + "/bench/bare_launch " + kBuild + " " + w.data.string() + " " +
                            std::string(PALACE_SOURCE_DIR) + "/bench/home-pictures.txt > /dev/null 2>&1";
    if (!w.ok) {
        state.SkipWithError("needs a warm data folder (see the boot benchmark)");
        return;
    }
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const int rc = std::system(cmd.c_str());
        const auto t1 = std::chrono::steady_clock::now();
        if (rc != 0) {
            state.SkipWithError("bare_launch failed (is bench/home-pictures.txt current?)");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}
BENCHMARK(BM_BareLaunchProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// One headless frame (updates, tweens, layout; nothing drawn) on a real screen of the game,
// built from its template: the process runs 600 s of game time (36,000 frames) on the screen,
// and once more for 0 s; the difference over the frames is the cost of one frame.
double timedRun(const std::string& args) {
    const auto t0 = std::chrono::steady_clock::now();
    if (run(args) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_HeadlessFrameOnScreen(benchmark::State& state, const std::string& openScreen) {
    Warm& w = warm();
    if (!w.ok) {
        state.SkipWithError("build/palace did not reach the home page");
        return;
    }
    const std::string head = "settle\nexpect-view HomePage\n" + openScreen + "settle\n";
    const fs::path shortRun = w.dir / "frame-short.scenario", longRun = w.dir / "frame-long.scenario";
    std::ofstream(shortRun) << head << "wait 0\n";
    std::ofstream(longRun) << head << "wait 600\n";
    double frameSeconds = 0;
    for (auto _ : state) {
        const double a = timedRun("--data-dir " + w.data.string() + " --script " + shortRun.string());
        const double b = timedRun("--data-dir " + w.data.string() + " --script " + longRun.string());
        if (a < 0 || b < 0) {
            state.SkipWithError("the screen did not open");
            return;
        }
        frameSeconds = (b - a) / 36000;
        state.SetIterationTime(frameSeconds);
    }
    state.counters["times_real_time"] = (1.0 / 60) / frameSeconds;
}
BENCHMARK_CAPTURE(BM_HeadlessFrameOnScreen, home, std::string())->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_HeadlessFrameOnScreen, menu, std::string("open MainMenu\n"))
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_HeadlessFrameOnScreen, pavilion, std::string("open CangjingPavilion\n"))
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_HeadlessFrameOnScreen, first_chat, std::string("open ChatView 1 1\n"))
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3);

template <class T>
bool parseRecord(const eng::SettingsStore& store, const char* key, T& out) {
    auto text = store.findString(key);
    if (!text) return true;  // never written yet: the game makes it fresh, nothing to read
    rec::Notes notes;
    return rec::readText(*text, out, notes);
}

void BM_ReadDecipherParseDataAndRecords(benchmark::State& state) {
    Warm& w = warm();
    const std::string bundles = kBuild + "/assets/Assets/Bundles/";
    if (!w.ok || readFile(bundles + "Jsons/Main.json").empty()) {
        state.SkipWithError("needs the built data files and a warm data folder (see the boot benchmark)");
        return;
    }
    const std::string& key = fw::DataFileCipher::buildKey();
    for (auto _ : state) {
        const std::string main = readFile(bundles + "Jsons/Main.json");
        const std::string text = readFile(bundles + "Jsons/TextString.json");
        const std::string house = readFile(bundles + "Jsons/House.json");
        GameData g;
        TextStringData t;
        MapTaskGameData h;
        std::string why;
        bool ok = DataMgr::parseDataFile(main, g, why, key) && DataMgr::parseDataFile(text, t, why, key) &&
                  DataMgr::parseDataFile(house, h, why, key);
        eng::SettingsStore store;
        ok = ok && store.open(w.data.string());
        UserRunData user;
        LotteryDataRunData lottery;
        OnlineDataRunData online;
        CaseDataRunData cases;
        ok = ok && parseRecord(store, "UserData", user) && parseRecord(store, "LotteryData", lottery) &&
             parseRecord(store, "OnlineData", online) && parseRecord(store, "CaseData", cases);
        if (!ok) {
            state.SkipWithError(("a data file or record did not load: " + why).c_str());
            return;
        }
        benchmark::DoNotOptimize(g);
        benchmark::DoNotOptimize(user);
    }
}
BENCHMARK(BM_ReadDecipherParseDataAndRecords)->Unit(benchmark::kMillisecond);

}  // namespace
