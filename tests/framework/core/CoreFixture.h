#pragma once
// Common ground for the framework core tests: an empty world, clocks at zero, a fixed wall
// clock, no services, and frames driven by hand.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace fwtest {

// 2026-03-01 10:00:00 UTC.
constexpr std::int64_t kStartMs = 1772359200000LL;

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        testworld::Setup s;
        s.startMs = kStartMs;
        s.offsetMinutes = 0;
        world = std::make_unique<testworld::TestWorld>(s);
    }
    void TearDown() override { world.reset(); }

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

    std::unique_ptr<testworld::TestWorld> world;
};

}  // namespace fwtest
