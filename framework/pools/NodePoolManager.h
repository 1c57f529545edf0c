#pragma once
// Named pools of reusable nodes, all under one node named "NodePoolManager".
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "framework/pools/BaseNodePool.h"
#include "framework/core/Singleton.h"

namespace fw {

struct NodePoolName {
    static constexpr const char* Gold = "Gold";  // the top bar's flying gold
};

class NodePoolManager : public Singleton<NodePoolManager> {
public:
    std::map<std::string, std::unique_ptr<BaseNodePool>> m_poolDic;
    eng::Weak<eng::Node> m_parentTrans;

    void OnInit() override;
    void OnTerminate() override { Destroy(); }

    // The pool of that name, made (of type T) when there is none yet.
    template <class T = BaseNodePool>
        requires std::is_base_of_v<BaseNodePool, T>
    T* CreatNodePool(const std::string& poolName) {
        if (auto it = m_poolDic.find(poolName); it != m_poolDic.end()) return dynamic_cast<T*>(it->second.get());
        auto pool = std::make_unique<T>();
        T* raw = pool.get();
        pool->Init(poolName, eng::Node::create(poolName, parentNode()));
        m_poolDic[poolName] = std::move(pool);
        return raw;
    }
    BaseNodePool* pool(const std::string& poolName) const;
    eng::Node* GetNode(const std::string& poolName, eng::Vec2 position, float lifeTime = 0);
    void RemoveNode(const std::string& poolName, eng::Node* node);
    void Destroy();

private:
    eng::Node* parentNode();
};

}  // namespace fw
