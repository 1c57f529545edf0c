#pragma once
// The curtain in front of the palace scene: it opens the scene behind itself and lifts one
// second after the scene is on screen, then tells it to lay out its task list.
#include "framework/base/IView.h"

class LoadingScene : public fw::IView {
public:
    const char* typeName() const override { return "LoadingScene"; }
    static constexpr float kLiftDelay = 1.0f;

    void onFirstShown() override;
    void OnOpenUI(const fw::UEvent& evt);

private:
    void Lift();
};
