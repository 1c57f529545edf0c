#pragma once
// The world: root nodes, scenes, the per-frame component pass and deferred destruction.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace eng {

class World {
public:
    static World& get();

    const std::vector<std::unique_ptr<Node>>& roots() const { return _roots; }
    Node* findRoot(std::string_view name) const;

    // Scenes: a factory builds a scene's nodes. Loading is deferred to the end of the frame and
    // destroys every root that was not marked persistent.
    void registerScene(const std::string& name, std::function<void()> factory);
    void loadScene(const std::string& name);
    const std::string& sceneName() const { return _sceneName; }
    bool sceneLoadPending() const { return !_pendingScene.empty(); }

    // Starts and updates every active, enabled component (tree order).
    void updateComponents(float dt);
    // Destroys what was asked to be destroyed, then performs a pending scene load.
    void endOfFrame();
    // Destroys every node now (tests, restart).
    void clear();

    // Placement of camera-less roots on the screen: every root with a Canvas and CanvasScaler
    // gets the screen's size in design units.
    void fitRootCanvases();

private:
    friend class Node;
    void addRoot(std::unique_ptr<Node> n, int index);
    std::unique_ptr<Node> takeRoot(Node* n);
    void moveRoot(Node* n, int index);
    void queueDestroy(Node* n) {
        if (n->_queuedForDestroy) return;
        n->_queuedForDestroy = true;
        _destroyNodes.push_back(n);
    }
    void queueDestroy(Component* c) { _destroyComponents.push_back(c); }
    void flushDestroyed();

    std::vector<std::unique_ptr<Node>> _roots;
    std::vector<Node*> _destroyNodes;
    std::vector<Component*> _destroyComponents;
    std::map<std::string, std::function<void()>> _scenes;
    std::string _sceneName, _pendingScene;
    std::vector<Component*> _snapshot;
};

}  // namespace eng
