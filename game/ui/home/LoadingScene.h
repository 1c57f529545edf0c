#pragma once
// The curtain in front of the palace scene: it opens the scene behind itself and lifts one
// second after the scene is on screen, then tells it to lay out its task list.
#include "framework/views/IView.h"
#include "game/config/Events.h"

class LoadingScene : public fw::IView {
public:
    // Full-screen on the UI root: the view manager places views by their pivot at the world
    // origin, which is the root's corner, so the view puts itself back on its parent's centre.
    void Init(const fw::Args&) override;
    static constexpr float kLiftDelay = 1.0f;

    void onFirstShown() override;
    void OnOpenUI(const events::ViewOpened& e);
    void OnOpenFailed(const events::ViewOpenFailed& e);

private:
    void Lift();
};
