#pragma once
// The game's pseudo-random numbers: one seedable generator for every roll.
#include <chrono>
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    static void seed(std::uint64_t s) { gen().seed(s); }
    // A seed from the steady clock's nanoseconds, different on each launch.
    static std::uint64_t seedFromClock() {
        return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen());
    }
    // Float in [min, max].
    static float range(float min, float max) { return std::uniform_real_distribution<float>(min, max)(gen()); }
    static float value() { return range(0.0f, 1.0f); }

private:
    static std::mt19937_64& gen() {
        static std::mt19937_64 g{20261223};
        return g;
    }
};

}  // namespace eng
