// The scenario-script parser on any text, with a stand-in game that checks what the runner asks
// of it: every wait ends (a finite time within a day), every screenshot has a sane scale, and a
// failed line is reported with the script's name and its line number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/RunnerHost.h"
#include "app/ScenarioRunner.h"
#include "app/commands/RunCommands.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace {

class StandInGame : public app::RunnerHost {
public:
    void runFor(double seconds) override {
        if (!std::isfinite(seconds) || seconds < 0 || seconds > 86400) std::abort();
    }
    bool settle(double maxSeconds) override { return std::isfinite(maxSeconds); }
    void frames(int count) override {
        if (count < 0 || count > 1000) std::abort();
    }
    eng::Node* uiRoot() override { return nullptr; }
    bool screenshot(const std::string&, float scale, std::string& error) override {
        if (!(scale > 0 && scale <= 1)) std::abort();
        error = "no screen in the fuzz target";
        return false;
    }
    bool setClock(const std::string&, std::string& error) override {
        error = "no clock";
        return false;
    }
    void restart() override {}
    void pointerDown(eng::Vec2) override {}
    void pointerMove(eng::Vec2) override {}
    void pointerUp(eng::Vec2) override {}
    eng::Node* hitTest(eng::Vec2) override { return nullptr; }
    bool nodeText(eng::Node*, std::string&) override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    StandInGame game;
    app::ScenarioRunner runner(game);
    app::addRunCommands(runner);
    // `dump` writes a file named by the script; here it only builds the text.
    runner.addCommand("dump", [&runner](auto&, auto&) -> std::string {
        runner.dump().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        return "";
    });
    // `kill-now` ends the process with SIGKILL, which here would end the fuzzer itself.
    runner.addCommand("kill-now", [](auto&, auto&) -> std::string { return ""; });
    const int status = runner.runText("fuzz.scenario", text);
    if (status != 0 && status != 1) std::abort();
    if (status == 1 && runner.lastError().rfind("fuzz.scenario:", 0) != 0) std::abort();
    eng::Input::reset();  // keys the stand-in never takes
    eng::Log::clear();
    return 0;
}
