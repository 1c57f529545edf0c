#pragma once
// Frame clocks: the scaled game clock and the unscaled real clock, both in seconds since start.
#include <cstdint>

namespace eng {

struct Time {
    static inline double time = 0;          // scaled clock
    static inline double unscaledTime = 0;  // unscaled clock
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float timeScale = 1;
    static inline int targetFrameRate = 60;
    static inline std::int64_t frameCount = 0;

    // Advances both clocks by one frame of the given real duration.
    static void step(float realSeconds) {
        unscaledDeltaTime = realSeconds;
        deltaTime = realSeconds * timeScale;
        unscaledTime += realSeconds;
        time += deltaTime;
        ++frameCount;
    }
    static void reset() {
        time = unscaledTime = 0;
        deltaTime = unscaledDeltaTime = 0;
        timeScale = 1;
        frameCount = 0;
    }
};

}  // namespace eng
