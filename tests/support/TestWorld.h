#pragma once
// The game's world for a test or a benchmark, set up in one place: the engine's world, clocks
// and log reset, a virtual wall clock, a temporary folder of its own, and on request the
// settings store, the event bus, or everything a view needs (the asset store with one-frame
// loads, tweens, jobs, the loader and a UI root). Its destructor tears every global down again,
// so that what one test made is never seen by the next.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "framework/assets/ResLoader.h"
#include "framework/core/IManagerBase.h"
#include "framework/events/ObserverMgr.h"
#include "framework/jobs/JobScheduler.h"
#include "framework/records/CacheUtils.h"

namespace testworld {

// 2024-03-07 10:00:00 UTC: 18:00 in the game's UTC+8.
constexpr std::int64_t kStartMs = 1709805600000LL;

struct Setup {
    std::int64_t startMs = kStartMs;
    int offsetMinutes = 8 * 60;
    bool settings = false;  // a settings store in the folder, the records' store
    bool bus = false;       // the event bus
    bool views = false;     // all a view needs, the settings store and the bus too
    std::string assets;     // with views: the asset folder read (default: the world's own folder)
};

// The usual setups, by what the test needs.
inline Setup withSettings() {
    Setup s;
    s.settings = true;
    return s;
}
inline Setup withViews() {
    Setup s;
    s.views = true;
    return s;
}

class TestWorld {
public:
    explicit TestWorld(const Setup& setup = {}) {
        eng::World::get().clear();
        eng::Time::reset();
        eng::Log::clear();
        auto c = std::make_unique<eng::VirtualClock>(setup.startMs, setup.offsetMinutes);
        clock = c.get();
        eng::Clock::install(std::move(c));
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("palace-world-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        if (setup.settings || setup.views) {
            settings = std::make_unique<eng::SettingsStore>();
            if (!settings->open((dir / "data").string())) throw std::runtime_error("settings store: " + settings->lastError());
            fw::CacheUtils::setStore(settings.get());
        }
        if (setup.views) {
            assets = std::make_unique<eng::AssetStore>(setup.assets.empty() ? dir.string() : setup.assets);
            assets->install();
            assets->setWaitEachFrame(true);  // a frame waits for the loads it asked for
            fw::ResLoader::setStore(assets.get());
            eng::TweenManager::install();
            eng::TweenManager::get().clear();
        }
        if (setup.bus || setup.views) fw::ObserverMgr::Create();
        if (setup.views) {
            fw::JobScheduler::Create();
            fw::ResLoader::Create();
            uiRoot = eng::Node::create("UIRoot");
            uiRoot->markPersistent();
        }
    }
    ~TestWorld() {
        fw::IManagerBase::terminateAll();
        eng::TweenManager::get().clear();
        eng::World::get().clear();
        eng::Time::reset();
        fw::CacheUtils::setStore(nullptr);
        settings.reset();
        fw::ResLoader::setStore(nullptr);
        assets.reset();
        eng::Clock::install(std::make_unique<eng::SystemClock>());
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    // Writes a file below the world's folder, at its asset address ("Assets/Bundles/...").
    void writeAsset(const std::string& address, const std::string& content) const {
        const auto file = dir / address;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    // A file of the source tree, at an asset address; false when it cannot be read.
    bool copySource(const std::string& from, const std::string& address) const {
        std::ifstream in(std::string(PALACE_SOURCE_DIR) + "/" + from, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        if (!in || ss.str().empty()) return false;
        writeAsset(address, ss.str());
        return true;
    }
    // A shipped template ("ChatView", "chat/RoleBubble") where the views look for it.
    bool copyTemplate(const std::string& name) const {
        return copySource("content/templates/" + name + ".json", "Assets/Bundles/Templates/" + name + ".json");
    }

    std::filesystem::path dir;
    eng::VirtualClock* clock = nullptr;
    std::unique_ptr<eng::SettingsStore> settings;
    std::unique_ptr<eng::AssetStore> assets;
    eng::Node* uiRoot = nullptr;
};

}  // namespace testworld
