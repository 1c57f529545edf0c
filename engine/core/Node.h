#pragma once
// A node of the scene tree: name, active flag, owned children in sibling order, a rect
// transform, local scale, z rotation and owned components. Destruction is deferred to the end
// of the frame; weak handles expire as soon as it is asked for.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace eng {

class Node {
public:
    // Creates a node under `parent`, or a new root of the world when `parent` is null.
    static Node* create(const std::string& name, Node* parent = nullptr);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return _name; }
    void setName(std::string n) { _name = std::move(n); }
    const AliveToken& aliveToken() const { return _alive; }

    // Hierarchy.
    Node* parent() const { return _parent; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Node* child(int i) const;
    // Moves the node under a new parent (null: a world root), at a sibling index (-1: last).
    void setParent(Node* parent, int index = -1);
    int siblingIndex() const;
    // Clamped into range: 100000 means "last". Works for world roots too (draw order of canvases).
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    void setAsFirstSibling() { setSiblingIndex(0); }
    Node* findChild(std::string_view name) const;      // direct child by name
    Node* find(std::string_view path) const;           // "a/b/c" below this node
    Node* findDeep(std::string_view name);              // first node of that name in the subtree (this included)
    std::string path() const;                           // "root/a/b" from the top of the tree
    Node* root();
    bool isAncestorOf(const Node* other) const;

    // Active flags.
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void setActive(bool on);

    // Rect transform. Y grows upwards; the rect's pivot sits at the node's local origin.
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec3 localScale{1, 1, 1};
    float rotationZ = 0;  // degrees, counter-clockwise

    void setAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
    void stretchToParent() { anchorMin = {0, 0}; anchorMax = {1, 1}; sizeDelta = {0, 0}; anchoredPosition = {0, 0}; }
    // Size of the rect, resolved against the parent's rect.
    Vec2 size() const;
    void setSize(Vec2 s);  // sets sizeDelta so that size() == s
    Rect localRect() const;  // in the node's own space, pivot at the origin
    Vec2 localPosition() const;  // pivot position in the parent's space
    Affine localToParent() const;
    Affine localToWorld() const;
    Vec2 worldPosition() const { return localToWorld().apply({0, 0}); }
    void setWorldPosition(Vec2 p);
    Vec2 worldToLocal(Vec2 worldPoint) const { return localToWorld().inverse().apply(worldPoint); }

    // Components.
    template <class T, class... A>
    T* addComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    Component* addComponent(std::unique_ptr<Component> c) { Component* raw = c.get(); attach(std::move(c)); return raw; }
    template <class T>
    T* getComponent() const {
        for (auto& c : _components)
            if (auto* t = componentCast<T>(c.get()); t && !c->_destroyRequested) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : _children)
            if (includeInactive || ch->_activeSelf)
                if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Node* n = this; n; n = n->_parent)
            if (auto* t = n->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    void destroyComponent(Component* c);

    // Deferred destruction of this node and its subtree.
    static void destroy(Node* n);
    bool destroyRequested() const { return _destroyRequested; }

    // Which world layer the node belongs to: scene nodes go away when a scene loads. Only roots
    // survive a load, so marking a child moves it to the top of the world first.
    void markPersistent();
    bool persistent() const { return _persistent; }

private:
    friend class World;
    friend class Component;
    explicit Node(std::string name) : _name(std::move(name)) {}
    void attach(std::unique_ptr<Component> c);
    void updateActiveInHierarchy(bool parentActive);
    void notifyShownState();
    void requestDestroy();

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    bool _persistent = false;
    bool _queuedForDestroy = false;
    AliveToken _alive = std::make_shared<char>(0);
};

}  // namespace eng
