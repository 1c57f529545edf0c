#pragma once
// The game's pseudo-random numbers: one seedable generator for every roll.
#include <chrono>
#include <cmath>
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
    // The draws are worked out here rather than by <random>'s distributions, whose algorithms
    // differ between standard libraries: a seed gives the same draws in the desktop build and in
    // the browser build. (They are the draws the desktop build's library makes: Lemire's method
    // on the generator's 64 bits, and one 64-bit draw scaled for a float.)
    static int range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        const std::uint64_t span = static_cast<std::uint64_t>(maxExclusive - 1) - static_cast<std::uint64_t>(minInclusive) + 1;
        unsigned __int128 product = static_cast<unsigned __int128>(gen()()) * span;
        auto low = static_cast<std::uint64_t>(product);
        if (low < span) {
            const std::uint64_t threshold = (0 - span) % span;
            while (low < threshold) {
                product = static_cast<unsigned __int128>(gen()()) * span;
                low = static_cast<std::uint64_t>(product);
            }
        }
        return static_cast<int>(static_cast<std::uint64_t>(product >> 64) + static_cast<std::uint64_t>(minInclusive));
    }
    // Float in [min, max].
    static float range(float min, float max) {
        float unit = static_cast<float>(gen()()) / 18446744073709551616.0f;  // [0, 1)
        if (unit >= 1.0f) unit = std::nextafter(1.0f, 0.0f);
        return unit * (max - min) + min;
    }
    static float value() { return range(0.0f, 1.0f); }

private:
    static std::mt19937_64& gen() {
        static std::mt19937_64 g{20261223};
        return g;
    }
};

}  // namespace eng
