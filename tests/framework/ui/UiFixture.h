#pragma once
// A small world for the UI tests: the shared test world with all a view needs (a temporary
// asset folder, the asset store with one-frame loads, tweens, the services, a UI root) at the
// game's fixed start time, and helpers to drive frames and watch events.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/events/Listener.h"
#include "framework/events/ObserverMgr.h"
#include "tests/support/TestWorld.h"

namespace uitest {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<testworld::TestWorld>(worldSetup());
        dir = world->dir;
        store = world->assets.get();
        settings = world->settings.get();
        uiRoot = world->uiRoot;
    }
    void TearDown() override { world.reset(); }
    // What the world holds besides all a view needs (its wall clock, another asset folder).
    virtual testworld::Setup worldSetup() const { return testworld::withViews(); }

    // Writes a file below the asset folder, at its address ("Assets/Bundles/...").
    void writeAsset(const std::string& address, const std::string& content) { world->writeAsset(address, content); }
    void copyTemplate(const std::string& name) { ASSERT_TRUE(world->copyTemplate(name)) << name; }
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

    std::unique_ptr<testworld::TestWorld> world;
    std::filesystem::path dir;
    eng::AssetStore* store = nullptr;
    eng::SettingsStore* settings = nullptr;
    eng::Node* uiRoot = nullptr;
    std::vector<std::shared_ptr<void>> probes;  // what listen() collects into
};

}  // namespace uitest
