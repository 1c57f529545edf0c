#include "app/commands/RunCommands.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <string>

#include "app/ScenarioRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/ads/AdsManager.h"

namespace app {

void addRunCommands(ScenarioRunner& runner) {
    runner.addCommand("seed", [](auto& a, auto&) -> std::string {
        if (a.empty()) return "expected arguments N, got none";
        std::uint64_t s = 0;
        auto [p, ec] = std::from_chars(a[0].data(), a[0].data() + a[0].size(), s);
        if (ec != std::errc() || p != a[0].data() + a[0].size()) return "expected a seed number, got \"" + a[0] + "\"";
        eng::Random::seed(s);
        eng::Log::info("random seed " + std::to_string(s) + " (scenario)");
        return "";
    });
    // Ends the game at once with SIGKILL, as a crash or a power cut would: no view closes, no
    // record is saved on the way out. The paid-action tests end an action here at each step.
    runner.addCommand("kill-now", [](auto&, auto&) -> std::string {
#ifdef __EMSCRIPTEN__
        return "kill-now: a page cannot be killed";
#else
        std::fflush(nullptr);
        std::raise(SIGKILL);
        return "kill-now: still running after SIGKILL";
#endif
    });
    runner.addCommand("ads", [](auto& a, auto&) -> std::string {
        if (a.empty()) return "expected arguments NAME, got none";
        if (!fw::AdsManager::usePlatformByName(a[0])) return "expected simulated or editor, got \"" + a[0] + "\"";
        return "";
    });
}

}  // namespace app
