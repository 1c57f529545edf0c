#pragma once
// Binds a handler to the button on a popup's node (adding the button when the template has
// none): the popups' one shared idiom.
#include "engine/core/Node.h"
#include "framework/widgets/BaseButton.h"

inline void bindPopupButton(eng::Node* n, fw::UIEventProxy handler) {
    if (!n) return;
    auto* b = n->getComponent<fw::BaseButton>();
    if (!b) b = n->addComponent<fw::BaseButton>();
    b->AddEvent(std::move(handler));
}
