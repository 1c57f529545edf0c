#pragma once
// The data tests' world: the shared test world with a temporary settings store, the fixed wall
// clock and the bus.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/prefs/SettingsStore.h"
#include "framework/events/ObserverMgr.h"
#include "game/config/Events.h"
#include "tests/support/TestWorld.h"

class DataFixture : public ::testing::Test {
protected:
    // 2024-03-07 10:00:00 UTC, local time UTC+8.
    static constexpr std::int64_t kStartMs = testworld::kStartMs;

    void SetUp() override {
        testworld::Setup s;
        s.settings = true;
        s.bus = true;
        world = std::make_unique<testworld::TestWorld>(s);
        _dir = world->dir;
        _store = world->settings.get();
        _clock = world->clock;
    }
    void TearDown() override { world.reset(); }
    // Records every dispatch of P as "name:what", in order, with `what` told by `describe`.
    template <class P, class F>
    void watch(F describe) {
        fw::ObserverMgr::Instance()->AddEventListener(fw::Listener::fromLambda(this, [this, describe](const P& e) {
            events.push_back(std::string(P::eventName) + ":" + describe(e));
        }));
    }
    // The gold and coin events, as "User_OnChangeUserGold:false,10".
    void watchEconomy() {
        auto b = [](bool v) { return std::string(v ? "true" : "false"); };
        watch<events::UserGoldChanged>([b](const auto& e) { return b(e.added) + "," + std::to_string(e.amount); });
        watch<events::UserGoldShortage>([](const auto& e) { return std::to_string(e.amount); });
        watch<events::UpdateDiamond>([](const auto& e) { return std::to_string(e.gold); });
    }

    std::unique_ptr<testworld::TestWorld> world;
    std::filesystem::path _dir;
    eng::SettingsStore* _store = nullptr;
    eng::VirtualClock* _clock = nullptr;
    std::vector<std::string> events;
};
