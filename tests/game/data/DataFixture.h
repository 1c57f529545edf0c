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
#include "framework/base/IManagerBase.h"
#include "framework/mgr/ObserverMgr.h"
#include "framework/utils/CacheUtils.h"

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
    // Records every dispatch of the names given, as "name:payload".
    void watch(std::initializer_list<const char*> names) {
        for (const char* n : names) {
            std::string name = n;
            fw::ObserverMgr::Instance()->AddEventListener(name, fw::Listener::fromLambda(this, [this, name](const fw::UEvent& e) {
                std::string s = name + ":";
                for (int i = 0; i < e.eventParams.size(); ++i) {
                    const auto& a = e.eventParams.at(i);
                    if (i) s += ",";
                    if (a.type() == fw::ArgValue::Type::Bool) s += a.asBool() ? "true" : "false";
                    else if (a.type() == fw::ArgValue::Type::String) s += a.asString();
                    else s += std::to_string(a.asInt());
                }
                events.push_back(s);
            }));
        }
    }

    std::filesystem::path _dir;
    eng::SettingsStore _store;
    eng::VirtualClock* _clock = nullptr;
    std::vector<std::string> events;
};
