#pragma once
// The engine demo: a two-page template that shows Chinese text, images, a rotated, a faded and
// a radially filled node, and a scrolled list. It checks the engine end to end before the game
// screens exist, and stays as the engine's showcase (`palace --demo`, scenario command `demo`).
#include <functional>

#include "engine/core/Component.h"

namespace eng { class Node; }

namespace app {

class EngineDemo : public eng::Component {
public:
    static constexpr const char* kScene = "EngineDemo";
    // The demo's component types (once per process) and its scene.
    static void registerTypes();
    static void registerScene();

    void onFirstShown() override;

private:
    void showPage(int page);
    void fillList();
};

// A plain clickable area for the demo's buttons.
class DemoButton : public eng::Component {
public:
    bool catchesPointer() const override { return true; }
    unsigned pointerMask() const override { return PClick; }
    void onPointerClick(eng::PointerEvent&) override;
    std::function<void()> onClick;
};

}  // namespace app
