#pragma once
// A small world for the UI framework's tests: a temporary asset folder, the asset store with
// one-frame loads, tweens, the services the views use and a UI root.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/IManagerBase.h"
#include "framework/events/Listener.h"
#include "framework/jobs/JobScheduler.h"
#include "framework/events/ObserverMgr.h"
#include "framework/assets/ResLoader.h"
#include "framework/records/CacheUtils.h"

namespace uitest {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::get().clear();
        eng::Time::reset();
        eng::Log::clear();
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("palace-ui-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        store = std::make_unique<eng::AssetStore>(dir.string());
        store->install();
        store->setWaitEachFrame(true);
        fw::ResLoader::setStore(store.get());
        settings = std::make_unique<eng::SettingsStore>();
        ASSERT_TRUE(settings->open((dir / "data").string()));
        fw::CacheUtils::setStore(settings.get());
        eng::TweenManager::install();
        eng::TweenManager::get().clear();
        fw::ObserverMgr::Create();
        fw::JobScheduler::Create();
        fw::ResLoader::Create();
        uiRoot = eng::Node::create("UIRoot");
        uiRoot->markPersistent();
    }
    void TearDown() override {
        fw::IManagerBase::terminateAll();
        eng::TweenManager::get().clear();
        eng::World::get().clear();
        fw::CacheUtils::setStore(nullptr);
        settings.reset();
        fw::ResLoader::setStore(nullptr);
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Writes a file below the asset folder, at its address ("Assets/Bundles/...").
    void writeAsset(const std::string& address, const std::string& content) {
        const auto file = dir / address;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    void frame(float dt = 1.0f / 60) { eng::Engine::frame(dt); }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    // Number of log lines equal to `line`.
    static int logCount(const std::string& line) {
        int n = 0;
        for (const auto& l : eng::Log::lines()) n += l == line;
        return n;
    }
    // Collects the payloads of one event, in order.
    template <class P>
    std::vector<P>& listen() {
        auto out = std::make_shared<std::vector<P>>();
        probes.push_back(out);
        fw::ObserverMgr::Instance()->AddEventListener(
            fw::Listener::fromLambda(nullptr, [raw = out.get()](const P& e) { raw->push_back(e); }));
        return *out;
    }

    std::filesystem::path dir;
    std::unique_ptr<eng::AssetStore> store;
    std::unique_ptr<eng::SettingsStore> settings;
    eng::Node* uiRoot = nullptr;
    std::vector<std::shared_ptr<void>> probes;  // what listen() collects into
};

}  // namespace uitest
