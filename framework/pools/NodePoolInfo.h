#pragma once
// Companion of every node handed out by a pool: the pool's name and, when lifetime > 0, an
// automatic return to the pool that many seconds after the node is shown.
#include <string>

#include "engine/core/Component.h"

namespace fw {

class NodePoolInfo : public eng::Component {
public:
    float lifetime = 0;  // seconds; 0 = no automatic return
    std::string poolName;
    float m_waitTime = -1;  // time left of the prepared wait; below 0 when none runs

    void onShown() override { m_waitTime = lifetime > 0 ? lifetime : -1; }
    void onHidden() override { m_waitTime = -1; }
    void onUpdate(float dt) override;
};

}  // namespace fw
