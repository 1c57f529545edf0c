#pragma once
// Common ground for the framework core tests: an empty world, clocks at zero, a fixed wall
// clock, no services, and frames driven by hand.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/core/IManagerBase.h"

namespace fwtest {

// 2026-03-01 10:00:00 UTC.
constexpr std::int64_t kStartMs = 1772359200000LL;

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }

    static void resetAll() {
        fw::IManagerBase::terminateAll();
        eng::World::get().clear();
        eng::Time::reset();
        eng::Log::clear();
        eng::Clock::install(std::make_unique<eng::VirtualClock>(kStartMs, 0));
    }
    // One frame: clocks, component updates, end of frame.
    static void frame(float dt) {
        eng::Time::step(dt);
        eng::Clock::current().advance(eng::Time::deltaTime);
        eng::World::get().updateComponents(eng::Time::deltaTime);
        eng::World::get().endOfFrame();
    }
    static void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
};

}  // namespace fwtest
