#pragma once
// Sits on the message area: tells the screen when the player starts dragging the messages.
#include <functional>

#include "engine/core/Component.h"

class ScrollViewHandler : public eng::Component {
public:
    std::function<void()> OnBeginDragCallback;

    unsigned pointerMask() const override { return PDrag; }
    void onBeginDrag(eng::PointerEvent&) override {
        if (OnBeginDragCallback) OnBeginDragCallback();
    }
};
