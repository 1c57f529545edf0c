#pragma once
// An open request that waits while another view is opening.
#include <functional>

#include "engine/core/Weak.h"
#include "framework/events/Args.h"

namespace eng { class Node; }

namespace fw {

struct UIConfig {
    int uid = -1;
    int fromId = -1;
    std::function<void()> callback;
    eng::Weak<eng::Node> parent;
    Args list;

    UIConfig() = default;
    UIConfig(int uid_, int fromId_, std::function<void()> callback_, eng::Node* parent_, Args list_);
};

}  // namespace fw
