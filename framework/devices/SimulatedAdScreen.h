#pragma once
// The full-screen stand-in advertisement: dark, titled "广告", counting down from 5 seconds, with a
// close button. Closing reports whether the countdown had ended, then the screen goes.
#include <functional>

#include "engine/core/Component.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace fw {

class BaseButton;

class SimulatedAdScreen : public eng::Component {
public:
    static constexpr int kSortOrder = 30000;  // above every view layer

    // Builds the screen over everything under `parent` (a world root when null).
    static SimulatedAdScreen* show(eng::Node* parent, float seconds, std::function<void(bool finished)> onClose);

    float remaining = 0;
    bool finished() const { return remaining <= 0; }
    eng::Text* countdown = nullptr;
    BaseButton* closeButton = nullptr;

    void close();
    void onUpdate(float dt) override;

private:
    void refreshLabel();
    std::function<void(bool)> _onClose;
    bool _closed = false;
};

}  // namespace fw
