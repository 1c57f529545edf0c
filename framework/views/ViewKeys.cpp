/*
 * Turns a key press into a mouse press on a node of an open view. Views are ordered by canvas sort
 * order, highest first, and the first one with a binding for the key decides the outcome. Its
 * paths are tried in turn until a pointer at a node's centre would reach that node.
 */
#include "framework/views/ViewKeys.h"

#include <algorithm>
#include <vector>

#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "framework/views/ViewMgr.h"

namespace fw {
namespace {

int sortOrderOf(const IView* v) {
    const auto* canvas = v->node()->getComponent<eng::Canvas>();
    return canvas ? canvas->sortOrder : 0;
}

// Queues a press and release at the node's centre when a finger there would hit it.
bool tapLikeAFinger(eng::Node* n) {
    if (!n || !n->activeInHierarchy()) return false;
    const eng::Rect r = n->localRect();
    const eng::Vec2 centre = n->localToWorld().apply({r.x + r.w / 2, r.y + r.h / 2});
    // The hit test takes the design position, the pointer calls take screen pixels, so both are
    // kept.
    const eng::Vec2 px = eng::Input::designToScreen(centre);
    if (px.x < 0 || px.y < 0 || px.x >= eng::Screen::size.x || px.y >= eng::Screen::size.y) return false;
    eng::Node* hit = eng::Input::hitTest(centre);
    // A hit on a descendant counts as well, such as a label lying over the button's centre.
    if (!hit || (hit != n && !n->isAncestorOf(hit))) return false;
    eng::Input::pointerDown(eng::Input::kMouse, px);
    eng::Input::pointerUp(eng::Input::kMouse, px);
    return true;
}

}  // namespace

bool pressViewKey(const eng::KeyPress& key) {
    if (key.alt || key.ctrl) return false;  // shortcuts with modifiers belong to the window
    ViewMgr* vm = ViewMgr::Instance();
    if (!vm) return false;
    std::vector<IView*> open;
    for (auto& [uid, weak] : vm->uistatck)
        if (IView* v = weak.get(); v && !v->isClose && v->node() && v->node()->activeInHierarchy()) open.push_back(v);
    // Views with equal sort order stay in ascending identifier order, as the map lists them.
    std::stable_sort(open.begin(), open.end(), [](IView* a, IView* b) { return sortOrderOf(a) > sortOrderOf(b); });
    for (IView* v : open) {
        auto it = v->keys.find(key.name);
        if (it == v->keys.end()) continue;
        for (const std::string& path : it->second)
            if (tapLikeAFinger(v->node()->find(path))) return true;
        return true;
    }
    return false;
}

}  // namespace fw
