/*
 * Ties the hooks of the engine and the framework to this game: static callbacks and text ids get
 * their values here, and the Load and Main scenes get their builders. registerGameScenes() may run
 * again after a restart, but the component types inside it are registered once per process. Three
 * of the hooks reach the game through Main::Instance and have no effect while it is null, as it is
 * after shutdownGameServices(). runQuery() stands apart and answers from the settings store
 * without a scene.
 */
#include "app/GameBoot.h"

#include <cstdio>

#include "app/App.h"
#include "app/DataFailureScreen.h"
#include "app/commands/GameCommands.h"
#include "app/demo/EngineDemo.h"
#include "app/scenes/Load.h"
#include "app/scenes/Main.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/SettingsStore.h"
#include "framework/widgets/BaseButton.h"
#include "framework/core/IManagerBase.h"
#include "framework/ads/AdsManager.h"
#include "framework/views/ViewMgr.h"
#include "framework/text/LanguageUtils.h"
#include "framework/effects/LoadingAnimation.h"
#include "framework/ads/AdsUtils.h"
#include "framework/ads/SimulatedAdScreen.h"
#include "game/mgr/TextIds.h"
#include "game/ui/GameComponents.h"
#include "game/ui/common/ReadingSettings.h"
#include "game/ui/home/HomePage.h"
#include "game/ui/story/StoryAnimation.h"
#include "game/mgr/DataMgr.h"

namespace app {

void installGameSystems() {
    // Every button click restarts the count towards the timed interstitial.
    fw::BaseButton::onAnyClick = [] {
        if (Main::Instance) Main::Instance->adCount = 0;
    };
}

void registerGameScenes(App& app) {
    const bool headless = app.options().headless;
    // The callback is static and keeps a reference to `app`, so `app` must live as long as a load
    // can fail.
    Load::onDataFailure = [&app, headless](const std::string& file, const std::string& reason) {
        // The status is set first because stopOnDataFailure() does not return when headless.
        app.stopWithStatus(2);
        stopOnDataFailure(headless, file, reason);
    };
    // A restart boots again; the components stay registered from the first boot.
    static const bool registered = [] {
        registerGameComponents();
        auto& reg = eng::ComponentRegistry::get();
        reg.registerType<Load>("Load");
        reg.registerType<Main>("Main");
        EngineDemo::registerTypes();
        return true;
    }();
    (void)registered;
    fw::SimulatedAdScreen::titleTextId = TextIds::adTitle;
    fw::SimulatedAdScreen::closableTextId = TextIds::adClosable;
    fw::SimulatedAdScreen::secondsTextId = TextIds::adSecondsLeft;
    fw::AdsUtils::noAdTextId = TextIds::noAd;
    fw::LoadingAnimation::isTraditional = [] { return fw::LanguageUtils::currentLan == "zh-Hant"; };
    // The home page closes the story instead of lifting the loading cover on a story launch.
    HomePage::startedWithStory = [] { return Main::Instance && Main::Instance->hasStory; };
    // The story ends (or is skipped) by starting the game in the main scene.
    StoryAnimation::startGame = [] {
        if (Main::Instance) Main::Instance->StartGame();
    };
    EngineDemo::registerScene();
    prefs::install();  // the stored text speed and size, before the first screen
    // Without --ads the platform is left as it already is.
    if (!app.options().ads.empty()) fw::AdsManager::usePlatformByName(app.options().ads);
    eng::World::get().registerScene(Load::kScene, [] { Load::buildScene(); });
    eng::World::get().registerScene(Main::kScene, [] { Main::buildScene(); });
}

std::string bootSceneName() { return Load::kScene; }

// Main::Instance is cleared only after the managers have ended, so it is still set while they shut
// down.
void shutdownGameServices() {
    fw::IManagerBase::terminateAll();
    Main::Instance = nullptr;
    resetGameCommands();
}

// A manager that does not exist counts as idle. An open view in progress or a queue of waiting
// ones is enough for true; the data load is looked at only when the views are quiet.
bool gameBusy() {
    auto* views = fw::ViewMgr::Instance();
    if (views && (views->isopening || !views->watingOpen.empty())) return true;
    auto* data = DataMgr::Instance();
    return data && data->loadState() == DataMgr::LoadState::Loading;
}

eng::Node* gameUiRoot() { return eng::World::get().findRoot("UIRoot"); }

// Returns 0 when the answer was printed, 1 when the record does not exist and 2 when the store
// cannot be opened. Answers go to stdout and complaints to stderr, so the output can be piped.
int runQuery(const Options& options) {
    auto& store = eng::SettingsStore::get();
    const std::string dir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    if (!store.open(dir)) {
        std::fprintf(stderr, "palace: cannot open the settings store in %s: %s\n", dir.c_str(), store.lastError().c_str());
        return 2;
    }
    // Wins over --print-record when both are given. An empty list prints nothing and still returns
    // 0.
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

void gameQuit() { fw::IManagerBase::appQuitAll(); }

}  // namespace app
