// The game's draws are worked out by eng::Random itself so that a seed draws alike in every build;
// in the desktop build they must stay the draws it made with <random>'s distributions (stored
// seeds and scenarios rely on them).
#include <gtest/gtest.h>

#include <random>

#include "engine/core/Random.h"

TEST(Random, SeededDrawsAreThoseOfTheDesktopLibrary) {
    struct Range { int lo, hi; };
    const Range ints[] = {{0, 2}, {0, 8}, {-3, 4}, {1, 101}, {0, 1000000}, {-2000000000, 2000000000}};
    std::mt19937_64 reference{424242};
    eng::Random::seed(424242);
    for (int i = 0; i < 3000; ++i) {
        const Range r = ints[i % 6];
        if (i % 3 == 2) {
            const float want = std::uniform_real_distribution<float>(static_cast<float>(r.lo), static_cast<float>(r.hi))(reference);
            ASSERT_EQ(eng::Random::range(static_cast<float>(r.lo), static_cast<float>(r.hi)), want) << "draw " << i;
        } else {
            const int want = std::uniform_int_distribution<int>(r.lo, r.hi - 1)(reference);
            ASSERT_EQ(eng::Random::range(r.lo, r.hi), want) << "draw " << i << " in [" << r.lo << ", " << r.hi << ")";
        }
    }
}

TEST(Random, EmptyRangeGivesItsMinimum) {
    EXPECT_EQ(eng::Random::range(5, 5), 5);
    EXPECT_EQ(eng::Random::range(5, 2), 5);
}
