#include "app/GameBoot.h"

#include <cstdio>

#include "app/App.h"
#include "app/ScenarioRunner.h"
#include "app/demo/EngineDemo.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/prefs/SettingsStore.h"

namespace app {

void installGameSystems() {}

void registerGameScenes(App&) { EngineDemo::registerScene(); }

std::string bootSceneName() { return EngineDemo::kScene; }

void shutdownGameServices() {}

bool gameBusy() { return false; }

eng::Node* gameUiRoot() { return eng::World::get().findRoot("UIRoot"); }

void addGameCommands(App& app, ScenarioRunner& runner) {
    runner.addDumpSection("settings", [] {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        auto& store = eng::SettingsStore::get();
        for (const auto& k : store.keys()) {
            if (auto s = store.findString(k)) j[k] = *s;
            else if (auto i = store.findInt(k)) j[k] = *i;
            else if (auto f = store.findFloat(k)) j[k] = *f;
        }
        return j;
    });
    runner.addDumpSection("sounds", [] { return nlohmann::ordered_json(eng::AudioBackend::current().played()); });
    runner.addCommand("demo", [](auto&, auto&) -> std::string {
        eng::World::get().loadScene(EngineDemo::kScene);
        return "";
    });
}

int runQuery(const Options& options) {
    auto& store = eng::SettingsStore::get();
    const std::string dir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    if (!store.open(dir)) {
        std::fprintf(stderr, "palace: cannot open the settings store in %s: %s\n", dir.c_str(), store.lastError().c_str());
        return 2;
    }
    if (options.analytics) {
        for (const auto& e : store.analytics()) std::printf("%lld\t%s\n", static_cast<long long>(e.unixSeconds), e.name.c_str());
        return 0;
    }
    auto text = store.findString(options.printRecord);
    if (!text) {
        std::fprintf(stderr, "palace: no record \"%s\" in %s\n", options.printRecord.c_str(), dir.c_str());
        return 1;
    }
    std::printf("%s\n", text->c_str());
    return 0;
}

int fatalStatus() { return 0; }

void gameQuit() {}

}  // namespace app
