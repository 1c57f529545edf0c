/*
 * Counts down a shown node's lifetime and returns the node to its pool by name.
 */
#include "framework/pools/NodePoolInfo.h"

#include "framework/pools/NodePoolManager.h"

namespace fw {

void NodePoolInfo::onUpdate(float dt) {
    if (m_waitTime < 0) return;
    m_waitTime -= dt;
    if (m_waitTime > 0) return;
    // Reset first, so one expiry makes one return.
    m_waitTime = -1;
    if (NodePoolManager* pools = NodePoolManager::Instance()) pools->RemoveNode(poolName, node());
}

}  // namespace fw
