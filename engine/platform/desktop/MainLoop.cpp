// Desktop: frames one after the other, sleeping out what a frame leaves of its pace.
#include "engine/platform/MainLoop.h"

#include <SDL.h>

namespace eng::platform {

void runMainLoop(std::function<double()> frame) {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        const Uint64 start = SDL_GetPerformanceCounter();
        const double budget = frame();
        if (budget < 0) return;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
}

}  // namespace eng::platform
