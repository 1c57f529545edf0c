#pragma once
// Shared set-up for the data tests: a temporary settings store, a fixed wall clock and the bus.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/prefs/SettingsStore.h"
#include "framework/core/IManagerBase.h"
#include "framework/events/ObserverMgr.h"
#include "framework/records/CacheUtils.h"
#include "game/config/Events.h"

class DataFixture : public ::testing::Test {
protected:
    // 2024-03-07 10:00:00 UTC, local time UTC+8.
    static constexpr std::int64_t kStartMs = 1709805600000LL;

    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("palace-data-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        ASSERT_TRUE(_store.open(_dir.string())) << _store.lastError();
        fw::CacheUtils::setStore(&_store);
        auto clock = std::make_unique<eng::VirtualClock>(kStartMs, 8 * 60);
        _clock = clock.get();
        eng::Clock::install(std::move(clock));
        fw::ObserverMgr::Create();
    }
    void TearDown() override {
        fw::IManagerBase::terminateAll();
        eng::World::get().clear();
        fw::CacheUtils::setStore(nullptr);
        _store.close();
        eng::Clock::install(std::make_unique<eng::SystemClock>());
        std::filesystem::remove_all(_dir);
    }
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

    std::filesystem::path _dir;
    eng::SettingsStore _store;
    eng::VirtualClock* _clock = nullptr;
    std::vector<std::string> events;
};
