#pragma once
// Clean world, clocks and tween list for each tween test; frames are stepped by hand.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        eng::TweenManager::get().clear();
        eng::World::get().clear();
        eng::Time::reset();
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
};

// A graphic that exposes its tint, as images and labels do.
struct TintedThing : eng::Component {
    eng::Color color{1, 1, 1, 1};
    eng::Color* tintColor() override { return &color; }
};
