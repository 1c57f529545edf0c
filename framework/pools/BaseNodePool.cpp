/*
 * Hands out nodes from a queue of idle ones and builds a copy through m_template when none is
 * left. Get tags each node with a NodePoolInfo and activates it; Remove queues it again,
 * deactivated. The queue holds weak handles, so a node may be destroyed elsewhere while it is
 * idle.
 */
#include "framework/pools/BaseNodePool.h"

#include "engine/assets/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/pools/NodePoolInfo.h"

namespace fw {

void BaseNodePool::setTemplate(std::shared_ptr<eng::TemplateAsset> templ) {
    // The lambda shares ownership of the template, so it lives as long as the factory. A null
    // template gives a factory that returns null, and Get then returns null too.
    m_template = [templ](eng::Node* parent) -> eng::Node* {
        return templ ? eng::TemplateLoader::instantiate(*templ, parent) : nullptr;
    };
}

void BaseNodePool::Init(const std::string& poolName, eng::Node* trans) {
    m_poolName = poolName;
    m_trans = trans;
}

eng::Node* BaseNodePool::Get(eng::Vec2 position, float lifetime) {
    if (lifetime < 0) return nullptr;
    eng::Node* n = nullptr;
    while (!n && !m_queue.empty()) {
        n = m_queue.front().get();  // a node destroyed while idle is skipped
        m_queue.pop_front();
    }
    if (!n) {
        if (!m_template) {
            eng::Log::error("Node pool " + m_poolName + " has no template");
            return nullptr;
        }
        n = m_template(m_trans.get());
        if (!n) return nullptr;
        // Kept inactive until its pool name, lifetime and position are set, so the activation
        // below finds them ready.
        n->setActive(false);
    }
    auto* info = n->getComponent<NodePoolInfo>();
    if (!info) info = n->addComponent<NodePoolInfo>();
    info->poolName = m_poolName;
    if (lifetime > 0) info->lifetime = lifetime;
    n->setWorldPosition(position);
    n->setActive(true);
    return n;
}

void BaseNodePool::Remove(eng::Node* n) {
    if (!n) return;
    // A node already idle is not queued twice; otherwise two Get calls could hand out the same
    // node.
    for (auto& w : m_queue)
        if (w.get() == n) return;
    // Tested before adding: with a limit of 10, a queue of 10 still takes an eleventh node, and
    // the next is destroyed. Handles of destroyed nodes count here, though idleCount leaves them
    // out.
    if (static_cast<int>(m_queue.size()) > m_maxCount) {
        eng::Node::destroy(n);
        return;
    }
    m_queue.emplace_back(n);
    n->setActive(false);
}

int BaseNodePool::idleCount() const {
    int c = 0;
    for (auto& w : m_queue) c += w.get() != nullptr;
    return c;
}

}  // namespace fw
