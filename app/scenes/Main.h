#pragma once
// The main scene's component: plays the intro story on the first launch, otherwise opens the
// home page, and runs the one-second main tick for the rest of the run.
#include "engine/core/Component.h"

class Main : public eng::Component {
public:
    static constexpr const char* kScene = "Main";
    static void buildScene();

    static inline Main* Instance = nullptr;
    bool hasStory = false;
    int timeCount = 0;
    int adCount = 0;

    void onFirstShown() override;
    void onDestroyed() override;
    void StartGame();
    void UpdateTime();
};
