#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeNames.h"
#include "engine/core/World.h"

namespace eng {

void Component::setEnabled(bool on) {
    if (_enabled == on) return;
    _enabled = on;
    if (_node) _node->notifyShownState();
}

const char* Component::typeName() const {
    const char* n = TypeNames::find(typeid(*this));
    return n ? n : "Component";
}

bool Component::isActiveAndEnabled() const {
    return _enabled && !_destroyRequested && _node && _node->activeInHierarchy() && !_node->destroyRequested();
}

Node* Node::create(const std::string& name, Node* parent) {
    std::unique_ptr<Node> n(new Node(name));
    Node* raw = n.get();
    if (parent) {
        raw->_activeInHierarchy = parent->_activeInHierarchy;
        raw->_parent = parent;
        parent->_children.push_back(std::move(n));
        // A node made under a dying parent dies with it (and its handles are never valid).
        if (parent->_destroyRequested) raw->requestDestroy();
    } else {
        World::get().addRoot(std::move(n), -1);
    }
    return raw;
}

Node::~Node() = default;

Node* Node::child(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return _children[static_cast<size_t>(i)].get();
}

void Node::setParent(Node* parent, int index) {
    if (parent == this || (parent && isAncestorOf(parent))) {
        Log::error("Node '" + _name + "' cannot become a child of its own subtree");
        return;
    }
    if (parent == _parent && _parent) {
        // Same parent: only the sibling position changes.
        setSiblingIndex(index < 0 ? (1 << 30) : index);
        return;
    }
    std::unique_ptr<Node> self;
    if (_parent) {
        auto& sib = _parent->_children;
        auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
        self = std::move(*it);
        sib.erase(it);
    } else {
        self = World::get().takeRoot(this);
    }
    _parent = parent;
    if (parent) {
        auto& sib = parent->_children;
        const int n = static_cast<int>(sib.size());
        const int at = (index < 0 || index > n) ? n : index;
        sib.insert(sib.begin() + at, std::move(self));
    } else {
        World::get().addRoot(std::move(self), index);
    }
    if (parent && parent->_destroyRequested) {
        requestDestroy();  // moved under a dying node: goes with it
    } else if (_destroyRequested) {
        // Taken out of a dying parent: it was asked to die, so it still dies at the end of the frame.
        World::get().queueDestroy(this);
    }
    updateActiveInHierarchy(parent ? parent->_activeInHierarchy : true);
}

int Node::siblingIndex() const {
    const auto& sib = _parent ? _parent->_children : World::get().roots();
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::setSiblingIndex(int index) {
    if (!_parent) {
        World::get().moveRoot(this, index);
        return;
    }
    auto& sib = _parent->_children;
    const int cur = siblingIndex();
    const int last = static_cast<int>(sib.size()) - 1;
    const int to = std::clamp(index, 0, last);
    if (cur < 0 || cur == to) return;
    auto self = std::move(sib[static_cast<size_t>(cur)]);
    sib.erase(sib.begin() + cur);
    sib.insert(sib.begin() + to, std::move(self));
}

Node* Node::findChild(std::string_view name) const {
    for (auto& c : _children)
        if (c->_name == name && !c->_destroyRequested) return c.get();
    return nullptr;
}

Node* Node::find(std::string_view path) const {
    const Node* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!part.empty()) cur = cur->findChild(part);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<Node*>(cur);
}

Node* Node::findDeep(std::string_view name) {
    if (_destroyRequested) return nullptr;
    if (_name == name) return this;
    for (auto& c : _children)
        if (Node* f = c->findDeep(name)) return f;
    return nullptr;
}

std::string Node::path() const {
    if (!_parent) return _name;
    return _parent->path() + "/" + _name;
}

Node* Node::root() {
    Node* n = this;
    while (n->_parent) n = n->_parent;
    return n;
}

bool Node::isAncestorOf(const Node* other) const {
    for (const Node* p = other ? other->_parent : nullptr; p; p = p->_parent)
        if (p == this) return true;
    return false;
}

void Node::setActive(bool on) {
    if (_activeSelf == on) return;
    _activeSelf = on;
    updateActiveInHierarchy(_parent ? _parent->_activeInHierarchy : true);
}

void Node::updateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && _activeSelf;
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    notifyShownState();
    // A hook above may have toggled this node again; children follow the state as it is now.
    // Index loop: a hook may add or move children.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->updateActiveInHierarchy(_activeInHierarchy);
}

void Node::notifyShownState() {
    // Index loop: a hook may add components to this node.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        const bool want = _activeInHierarchy && c->_enabled && !c->_destroyRequested && !_destroyRequested;
        if (want == c->_shownState) continue;
        c->_shownState = want;
        if (want) c->onShown(); else c->onHidden();
    }
}

Vec2 Node::size() const {
    // A rect whose anchors meet is its sizeDelta: no need to walk up to the root for it.
    if (!_parent || (anchorMin.x == anchorMax.x && anchorMin.y == anchorMax.y)) return sizeDelta;
    const Vec2 ps = _parent->size();
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

void Node::setSize(Vec2 s) {
    if (!_parent) { sizeDelta = s; return; }
    const Vec2 ps = _parent->size();
    sizeDelta = {s.x - ps.x * (anchorMax.x - anchorMin.x), s.y - ps.y * (anchorMax.y - anchorMin.y)};
}

Rect Node::localRect() const {
    const Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 Node::localPosition() const {
    if (!_parent) return anchoredPosition;
    const Rect pr = _parent->localRect();
    // The anchor area's corners in the parent's space, then the pivot point inside it.
    const Vec2 amin{pr.x + pr.w * anchorMin.x, pr.y + pr.h * anchorMin.y};
    const Vec2 amax{pr.x + pr.w * anchorMax.x, pr.y + pr.h * anchorMax.y};
    const Vec2 areaPivot{lerp(amin.x, amax.x, pivot.x), lerp(amin.y, amax.y, pivot.y)};
    // With stretched anchors sizeDelta grows the rect around the pivot, which stays put.
    return areaPivot + anchoredPosition;
}

Affine Node::localToParent() const {
    const Vec2 p = localPosition();
    // Most nodes are not turned: skip the trigonometry (this runs for every node every frame).
    if (rotationZ == 0) return {localScale.x, 0, 0, localScale.y, p.x, p.y};
    return Affine::translate(p) * Affine::rotateDeg(rotationZ) * Affine::scale({localScale.x, localScale.y});
}

Affine Node::localToWorld() const {
    if (!_parent) return localToParent();
    return _parent->localToWorld() * localToParent();
}

void Node::setWorldPosition(Vec2 p) {
    const Vec2 inParent = _parent ? _parent->worldToLocal(p) : p;
    anchoredPosition += inParent - localPosition();
}

void Node::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->_node = this;
    _components.push_back(std::move(c));
    raw->onCreated();
    notifyShownState();
}

void Node::destroyComponent(Component* c) {
    // A component of a dying node goes with its node.
    if (!c || c->_node != this || c->_destroyRequested || _destroyRequested) return;
    c->_destroyRequested = true;
    c->_alive.reset();
    World::get().queueDestroy(c);
}

void Node::destroy(Node* n) {
    if (!n || n->_destroyRequested) return;
    n->requestDestroy();
    World::get().queueDestroy(n);
}

void Node::markPersistent() {
    if (_parent) setParent(nullptr);
    _persistent = true;
}

void Node::requestDestroy() {
    _destroyRequested = true;
    _alive.reset();
    for (auto& c : _components) c->_alive.reset();
    for (auto& ch : _children) ch->requestDestroy();
}

}  // namespace eng
