/*
 * Owns the root nodes and runs the component pass, deferred destruction and scene changes. Destroy
 * requests and loadScene() only queue work; endOfFrame() frees what was queued and then switches
 * the scene. Freeing goes in steps, hide, destroy hooks, release, so hooks run while the nodes
 * they belong to still exist. Node changes the root list through addRoot(), takeRoot() and
 * moveRoot().
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Canvas.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace eng {

World& World::get() {
    static World w;
    return w;
}

Node* World::findRoot(std::string_view name) const {
    for (auto& r : _roots)
        if (r->name() == name && !r->destroyRequested()) return r.get();
    return nullptr;
}

void World::addRoot(std::unique_ptr<Node> n, int index) {
    const int count = static_cast<int>(_roots.size());
    // A negative or too large index appends: with 3 roots, both -1 and 7 become 3.
    const int at = (index < 0 || index > count) ? count : index;
    _roots.insert(_roots.begin() + at, std::move(n));
}

std::unique_ptr<Node> World::takeRoot(Node* n) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [n](auto& p) { return p.get() == n; });
    if (it == _roots.end()) return nullptr;
    auto self = std::move(*it);
    _roots.erase(it);
    return self;
}

void World::moveRoot(Node* n, int index) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [n](auto& p) { return p.get() == n; });
    if (it == _roots.end()) return;
    const int last = static_cast<int>(_roots.size()) - 1;
    // The index is the position after removal: with 4 roots, 1 << 30 clamps to 3, the end of the 3
    // that remain.
    const int to = std::clamp(index, 0, last);
    auto self = std::move(*it);
    _roots.erase(it);
    _roots.insert(_roots.begin() + to, std::move(self));
}

void World::registerScene(const std::string& name, std::function<void()> factory) { _scenes[name] = std::move(factory); }

void World::loadScene(const std::string& name) {
    if (!_scenes.count(name)) {
        Log::error("Scene '" + name + "' is not registered");
        return;
    }
    // A second call in the same frame replaces the first, so only the last name is loaded.
    _pendingScene = name;
}

namespace {
void collect(Node* n, std::vector<Component*>& out) {
    if (!n->activeInHierarchy() || n->destroyRequested()) return;
    for (auto& c : n->components())
        if (c->enabled()) out.push_back(c.get());
    for (int i = 0; i < n->childCount(); ++i) collect(n->child(i), out);
}
}  // namespace

void World::updateComponents(float dt) {
    _snapshot.clear();
    for (auto& r : _roots) collect(r.get(), _snapshot);
    // Nothing is freed before the end of the frame, so the snapshot's pointers stay valid.
    for (Component* c : _snapshot) {
        // Hooks of earlier components may have disabled or destroyed this one since the snapshot
        // was taken.
        if (!c->isActiveAndEnabled()) continue;
        if (!c->_started) {
            // Set before the hook, so onFirstShown() runs once even if it switches the component
            // off.
            c->_started = true;
            c->onFirstShown();
            if (!c->isActiveAndEnabled()) continue;
        }
        c->onUpdate(dt);
    }
}

namespace {
bool ancestorDying(const Node* n) {
    for (const Node* p = n->parent(); p; p = p->parent())
        if (p->destroyRequested()) return true;
    return false;
}
void callDestroyed(Node* n) {
    // Children first: a node's own components get onDestroyed() after those of its whole subtree.
    for (int i = 0; i < n->childCount(); ++i) callDestroyed(n->child(i));
    for (auto& c : n->components()) c->onDestroyed();
}
}  // namespace

void World::flushDestroyed() {
    // Hooks may ask for more destruction; loop until nothing is left.
    for (int guard = 0; guard < 64 && (!_destroyNodes.empty() || !_destroyComponents.empty()); ++guard) {
        // Hooks below queue into fresh lists, which the next round handles, so these loops never
        // walk a growing vector.
        auto comps = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (Component* c : comps) {
            Node* n = c->_node;
            if (n->destroyRequested()) continue;  // goes with its node
            // The flag is cleared first, so a notifyShownState() triggered inside onHidden() does
            // not report it hidden again.
            if (c->_shownState) { c->_shownState = false; c->onHidden(); }
            c->onDestroyed();
            auto& v = n->_components;
            v.erase(std::remove_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }), v.end());
        }
        auto nodes = std::move(_destroyNodes);
        _destroyNodes.clear();
        // A node under a dying ancestor goes with that ancestor.
        std::vector<Node*> tops;
        for (Node* n : nodes)
            if (!ancestorDying(n)) tops.push_back(n);
        for (Node* n : tops) {
            n->notifyShownState();  // onHidden for everything still shown
            for (int i = 0; i < n->childCount(); ++i) {
                struct H { static void hide(Node* x) { x->notifyShownState(); for (int j = 0; j < x->childCount(); ++j) hide(x->child(j)); } };
                H::hide(n->child(i));
            }
            callDestroyed(n);
        }
        // A separate loop: the hooks of every top have run before the first of them is freed.
        for (Node* n : tops) {
            if (Node* p = n->_parent) {
                auto& v = p->_children;
                v.erase(std::remove_if(v.begin(), v.end(), [n](auto& q) { return q.get() == n; }), v.end());
            } else {
                takeRoot(n);  // the returned owner frees it here
            }
        }
    }
}

void World::endOfFrame() {
    flushDestroyed();
    if (_pendingScene.empty()) return;
    // Taken out before any hook or the factory runs, so a loadScene() call from those waits for
    // the next endOfFrame().
    const std::string name = std::move(_pendingScene);
    _pendingScene.clear();
    // destroy() only marks and queues, so the root list does not change under this loop.
    for (auto& r : _roots)
        if (!r->persistent()) Node::destroy(r.get());
    flushDestroyed();
    _sceneName = name;
    _scenes[name]();
}

void World::clear() {
    // Hooks may create new roots while the old ones go; a few rounds catch those.
    for (int round = 0; round < 8 && !_roots.empty(); ++round) {
        for (auto& r : _roots) Node::destroy(r.get());
        flushDestroyed();
    }
    _roots.clear();
    _destroyNodes.clear();
    _destroyComponents.clear();
    _pendingScene.clear();
    _sceneName.clear();
}

void World::fitRootCanvases() {
    for (auto& r : _roots) {
        auto* scaler = r->getComponent<CanvasScaler>();
        if (!scaler || !r->getComponent<Canvas>()) continue;
        const float s = scaler->scaleFor(Screen::size);
        r->pivot = {0, 0};
        r->anchoredPosition = {0, 0};
        // Screen pixels over scale give design units: 750 pixels at scale 1.5 make 500.
        r->sizeDelta = {Screen::size.x / s, Screen::size.y / s};
        r->localScale = {1, 1, 1};
    }
}

}  // namespace eng
