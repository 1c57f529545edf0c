#pragma once
// The full-screen stand-in advertisement: dark, titled "Advertisement" in the shown script,
// counting down from 5 seconds, with a close button. Closing reports whether the countdown had ended, then the screen goes.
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
    // Its texts in the game's text table (the game sets them): the title, "can be closed", and
    // the seconds left with "{0}" for the number.
    static inline int titleTextId = 0, closableTextId = 0, secondsTextId = 0;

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
