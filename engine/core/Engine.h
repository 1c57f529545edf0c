#pragma once
// The frame loop. Subsystems hook into fixed phases; one call to frame() runs one frame:
// clocks, input, asset completions, component updates, tweens, end of frame, layout, render.
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class Phase { Input, Assets, Update, LateUpdate, EndOfFrame, Layout, Render, Count };

class Engine {
public:
    using System = std::function<void()>;
    // Adds a hook to a phase; hooks of a phase run in the order added. Returns an id for removal.
    static int addSystem(Phase phase, System fn);
    static void removeSystem(int id);
    // Runs one frame that lasted `realSeconds` of real time.
    static void frame(float realSeconds, bool draw = true);
    // Frame duration for the target frame rate.
    static float targetFrameSeconds();
    // Whether the wall clock follows game time (headless) or the system clock (window).
    static inline bool headless = false;
    // Asked by the window backend (close button) or by the game to end the run.
    static inline bool quitRequested = false;
};

}  // namespace eng
