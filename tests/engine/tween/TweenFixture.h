#pragma once
// The shared test world, clean for each tween test (no nodes, tweens or time); frames are
// stepped by hand.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { world.reset(); }
    // A new world: nothing of the last one's nodes, tweens or clocks is left.
    void reset() {
        world.reset();
        world = std::make_unique<testworld::TestWorld>();
    }
    // One frame of `dt` real seconds: clocks, the tween step, the end of the frame.
    static void frame(float dt) {
        eng::Time::step(dt);
        eng::TweenManager::get().step();
        eng::World::get().endOfFrame();
    }
    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) frame(dt);
    }

    std::unique_ptr<testworld::TestWorld> world;
};

// A graphic that exposes its tint, as images and labels do.
struct TintedThing : eng::Component {
    eng::Color color{1, 1, 1, 1};
    eng::Color* tintColor() override { return &color; }
};
