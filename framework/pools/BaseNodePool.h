#pragma once
// One pool of reusable nodes. Idle nodes wait deactivated under the pool's node; at most
// m_maxCount + 1 of them are kept, further returns are destroyed.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace eng { class Node; }

namespace fw {

class BaseNodePool {
public:
    // Makes one copy of the pooled node under the given parent.
    using NodeFactory = std::function<eng::Node*(eng::Node* parent)>;

    virtual ~BaseNodePool() = default;

    std::deque<eng::Weak<eng::Node>> m_queue;  // idle nodes, oldest first
    int m_maxCount = 10;
    NodeFactory m_template;
    eng::Weak<eng::Node> m_trans;
    std::string m_poolName;
    int m_defaultMaxCount = 10;  // kept for pools that want to reset their limit; unused

    void setTemplate(NodeFactory factory) { m_template = std::move(factory); }
    // Copies are built from a view template.
    void setTemplate(std::shared_ptr<eng::TemplateAsset> templ);
    void setMaxCount(int maxCount) { m_maxCount = maxCount; }

    virtual void Init(const std::string& poolName, eng::Node* trans);
    // Null when lifetime < 0 or no copy can be made.
    virtual eng::Node* Get(eng::Vec2 position, float lifetime);
    virtual void Remove(eng::Node* node);
    // Forgets the idle nodes (they stay where they are).
    virtual void Destroy() { m_queue.clear(); }

    int idleCount() const;
};

}  // namespace fw
