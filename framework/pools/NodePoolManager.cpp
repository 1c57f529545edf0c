/*
 * Looks pools up by name and forwards to them; an unknown name gives null from GetNode and is
 * ignored by RemoveNode.
 */
#include "framework/pools/NodePoolManager.h"

namespace fw {

void NodePoolManager::OnInit() { parentNode(); }

eng::Node* NodePoolManager::parentNode() {
    // Made on demand, so pools can be created again after Destroy has emptied the handle.
    if (!m_parentTrans) {
        eng::Node* n = eng::Node::create("NodePoolManager");
        n->markPersistent();  // pools live as long as the service
        m_parentTrans = n;
    }
    return m_parentTrans.get();
}

BaseNodePool* NodePoolManager::pool(const std::string& poolName) const {
    auto it = m_poolDic.find(poolName);
    return it == m_poolDic.end() ? nullptr : it->second.get();
}

eng::Node* NodePoolManager::GetNode(const std::string& poolName, eng::Vec2 position, float lifeTime) {
    BaseNodePool* p = pool(poolName);
    return p ? p->Get(position, lifeTime) : nullptr;
}

void NodePoolManager::RemoveNode(const std::string& poolName, eng::Node* node) {
    if (BaseNodePool* p = pool(poolName)) p->Remove(node);
}

// The map owns the pools, so pointers obtained from pool() or CreatNodePool are invalid
// afterwards.
void NodePoolManager::Destroy() {
    m_poolDic.clear();
    if (eng::Node* n = m_parentTrans.get()) eng::Node::destroy(n);
    m_parentTrans = eng::Weak<eng::Node>();
}

}  // namespace fw
