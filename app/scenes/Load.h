#pragma once
// The boot scene's component: creates every service in its fixed order, then on its first
// frame starts the ads bridge, hands the view and audio managers their tables, logs the
// start-up analytics, raises the loading cover and runs the three-step loading task whose last
// step loads the scene "Main".
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace eng { class Node; }
namespace fw { class LifeCallbackEX; }

class Load : public eng::Component {
public:
    static constexpr const char* kScene = "Load";
    // Builds the boot scene: the UI root with its canvas, the input node, the loading cover and
    // this component.
    static void buildScene();

    eng::Node* uiRoot = nullptr;
    eng::Node* eventSystem = nullptr;
    eng::Node* UILoading = nullptr;
    eng::Node* uiCamera = nullptr;  // our renderer needs no camera; kept for the view manager's call

    // Called when a data file cannot be used (missing, not deciphering, not parsing); the app
    // stops the game with a message naming the file and the reason.
    static inline std::function<void(const std::string& file, const std::string& reason)> onDataFailure;

    void onCreated() override;
    void onFirstShown() override;

private:
    std::shared_ptr<fw::LifeCallbackEX> _task;
};
