/*
 * Moves views between the open map and the cache map. OpenView refreshes an open view, revives a
 * cached one or starts a template load, which onTemplate or openFailed finishes later. Whichever
 * path ends an open must clear isopening and then call OpenWaiting, or the queued requests stall.
 * CloseView takes the view out of the open map at once and leaves caching or destroying to the
 * callback it gives PlayCloseAni. Views of one layer share a counter in orderMap, raised on open
 * and lowered on close.
 */
#include "framework/views/ViewMgr.h"

#include "engine/assets/TemplateLoader.h"
#include "engine/core/Canvas.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "framework/events/ObserverMgr.h"
#include "framework/assets/ResLoader.h"

namespace fw {

void ViewMgr::init(eng::Node* root, eng::Node* loading, eng::Node* camera, ViewTable cf) {
    uiRoot = root;
    uiLoading = loading;
    uicamera = camera;
    viewcf = std::move(cf);
}

void ViewMgr::OpenView(TableId uid, TableId fromId, Args list) {
    OpenView(uid, fromId, uiRoot.get(), [] {}, std::move(list));
}

void ViewMgr::OpenView(TableId uid, TableId fromId, std::function<void()> callback, Args list) {
    OpenView(uid, fromId, uiRoot.get(), std::move(callback), std::move(list));
}

void ViewMgr::ShowToast(Args list) { OpenView(kToast, -1, uiRoot.get(), [] {}, std::move(list)); }

void ViewMgr::place(eng::Node* n) {
    // A view sits at the middle of the screen: our world origin is the screen's bottom-left
    // corner, so "the origin" of a view is the centre of the UI root.
    eng::Vec2 centre{0, 0};
    if (eng::Node* root = n->root()) {
        const eng::Rect r = root->localRect();
        // For a root rect at (0, 0) of 750 x 1334 the local centre is (375, 667).
        centre = root->localToWorld().apply({r.x + r.w / 2, r.y + r.h / 2});
    }
    n->setWorldPosition(centre);
    n->localScale = {1, 1, 1};
}

void ViewMgr::OpenView(TableId uidId, TableId fromIdId, eng::Node* parent, std::function<void()> callback, Args list) {
    const int uid = uidId.value, fromId = fromIdId.value;
    const ViewConf* row = viewcf.find(uid);
    if (!row) {
        // A view the table does not have (not built yet): nothing opens, and its opener hears so.
        eng::Log::warning("Could not open view " + std::to_string(uid) + ": it has no row in the view table");
        announce(ViewOpenFailed{uid, fromId});
        return;
    }
    // Tested after the row lookup, so an identifier without a row fails at once instead of waiting
    // its turn.
    if (isopening) {
        watingOpen.emplace_back(uid, fromId, std::move(callback), parent, std::move(list));
        return;
    }
    isopening = true;
    // A copy, because the load callback uses the row later, when the pointer into viewcf may no
    // longer hold.
    const ViewConf cfg = *row;

    // Already open: refresh it instead of opening a second one.
    if (IView* open = openView(uid); open && !cfg.showMult) {
        Args refresh;
        refresh.push(uid);
        refresh.push(fromId);
        refresh.push(Callback(callback));
        refresh.push(ArgValue::object(list));
        open->RefreshView(refresh);
        // Still set while RefreshView runs, so a request made from inside it is queued and starts
        // only after it returns.
        isopening = false;
        OpenWaiting();
        return;
    }
    uistatck.erase(uid);  // an entry whose node has gone

    auto cached = uichace.find(uid);
    IView* view = cached != uichace.end() ? cached->second.get() : nullptr;
    if (cached != uichace.end() && !view) uichace.erase(cached);  // its node went with a scene

    if (!view) {
        ResLoader* loader = ResLoader::Instance();
        if (!loader) {
            openFailed(uid, fromId, "no asset loader");
            return;
        }
        UIConfig req(uid, fromId, std::move(callback), parent, std::move(list));
        eng::Weak<ViewMgr> self(this);
        // isopening stays set until one of the two callbacks arrives; requests made during the
        // load go to watingOpen. The manager is held weakly, as it may be gone by then.
        loader->LoadTemplate(
            cfg.address, cfg.templatePath,
            [self, req, cfg](const std::shared_ptr<eng::TemplateAsset>& templ) {
                if (ViewMgr* vm = self.get()) vm->onTemplate(req, cfg, templ);
            },
            [self, uid, fromId](const std::string&) {
                if (ViewMgr* vm = self.get()) vm->openFailed(uid, fromId, "its template did not load");
            });
        return;
    }

    // From the cache.
    uichace.erase(uid);
    uistatck[uid] = view;
    eng::Node* n = view->node();
    // Parent first: place() finds the centre through the node's root, which a detached cached node
    // does not share with the UI.
    n->setParent(parent);
    place(n);
    view->uid = uid;
    view->fromId = fromId;
    // Closing left this set; if it stayed, LoadImage would drop arriving images and pressViewKey
    // would pass the view over.
    view->isClose = false;
    // Init runs while the node is still inactive, so the view has its arguments before it is
    // shown.
    view->Init(list);
    n->setActive(true);
    UpdateRootPanelOrder(cfg.zIndex, n);
    announce(ViewOpened{uid});
    isopening = false;
    OpenWaiting();
    PlayPopAni(view);
}

void ViewMgr::onTemplate(const UIConfig& req, const ViewConf& cfg, const std::shared_ptr<eng::TemplateAsset>& templ) {
    eng::Node* parent = req.parent.get();
    // The load took one hold on the template: the view keeps it, a failed open gives it back.
    auto giveBack = [&templ] {
        if (ResLoader* loader = ResLoader::Instance(); loader && templ) loader->Release(templ->address);
    };
    if (!templ || !parent) {
        giveBack();
        openFailed(req.uid, req.fromId, templ ? "its parent is gone" : "its template is empty");
        return;
    }
    eng::Node* n = eng::TemplateLoader::instantiate(*templ, parent);
    if (!n) {
        giveBack();
        openFailed(req.uid, req.fromId, "its template built nothing");
        return;
    }
    n->setActive(false);
    std::string name = n->name();
    // Seven characters are cut: "UIBag(Clone)" becomes "UIBag". HasView searches by the table's
    // name, so the suffix would hide the node from it.
    if (auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
    n->setName(name);
    place(n);
    IView* view = n->getComponent<IView>();
    if (!view) {
        giveBack();
        eng::Node::destroy(n);
        openFailed(req.uid, req.fromId, "its template's root has no view component");
        return;
    }
    // From here the view owns the hold on the template and releases it in onDestroyed, so giveBack
    // must not be called after this.
    view->templateAddress = templ->address;
    UpdateRootPanelOrder(cfg.zIndex, n);
    view->uid = req.uid;
    view->fromId = req.fromId;
    view->Init(req.list);
    n->setActive(true);
    // Entered after Init, so openView does not find the view while its first Init runs; on the
    // cache path the entry comes before Init.
    uistatck[req.uid] = view;
    announce(ViewOpened{req.uid});
    isopening = false;
    OpenWaiting();
    PlayPopAni(view);
}

void ViewMgr::openFailed(int uid, int fromId, const std::string& why) {
    eng::Log::error("Could not open view " + std::to_string(uid) + ": " + why);
    isopening = false;
    // The next request starts before the failure is announced, so listeners may find isopening set
    // again.
    OpenWaiting();
    announce(ViewOpenFailed{uid, fromId});
}

// Call it with isopening false; otherwise OpenView would put the request taken here back at the
// end of the queue.
void ViewMgr::OpenWaiting() {
    if (watingOpen.empty()) return;
    UIConfig next = std::move(watingOpen.front());
    // Removed before OpenView runs, because an open that ends at once, such as a refresh, calls
    // OpenWaiting again from inside.
    watingOpen.pop_front();
    // A parent that went away meanwhile falls back to the UI root.
    eng::Node* parent = next.parent.get();
    if (!parent) parent = uiRoot.get();
    OpenView(next.uid, next.fromId, parent, std::move(next.callback), std::move(next.list));
}

// The first view of a layer gets the layer value itself, later ones the last order plus 1. With
// layer 100 the first gets 100 and the second 101. Closing a lone first view leaves 99, so the
// next gets 100 again.
void ViewMgr::UpdateRootPanelOrder(int orderLayer, eng::Node* n) {
    int order = orderLayer;
    if (auto it = orderMap.find(orderLayer); it != orderMap.end()) order = it->second + 1;
    orderMap[orderLayer] = order;
    auto* canvas = n->getComponent<eng::Canvas>();
    if (!canvas) canvas = n->addComponent<eng::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortOrder = order;
}

std::map<int, int> ViewMgr::openLayers() const {
    std::map<int, int> out;
    for (const auto& [uid, view] : uistatck)
        if (view.get())
            if (const ViewConf* row = viewcf.find(uid)) out[uid] = row->zIndex;
    return out;
}

IView* ViewMgr::openView(TableId uid) const {
    auto it = uistatck.find(uid.value);
    return it == uistatck.end() ? nullptr : it->second.get();
}

bool ViewMgr::HasView(TableId vid) const {
    const ViewConf* row = viewcf.find(vid);
    eng::Node* root = uiRoot.get();
    if (!row || !root) return false;
    eng::Node* n = root->find(row->name);
    // Asks the node tree, not uistatck: a view opened under a parent outside the UI root is not
    // found, and a node already due for destruction does not count.
    return n && !n->destroyRequested();
}

void ViewMgr::CloseViewById(TableId uid, Args list) {
    if (IView* v = openView(uid)) CloseView(v, std::move(list));
}

void ViewMgr::CloseView(IView* ui, Args list) {
    if (!ui) return;
    const int uid = ui->uid;
    auto it = uistatck.find(uid);
    // Only the registered instance can close. A second call during the close animation finds no
    // entry, so the layer's counter is not lowered twice.
    if (it == uistatck.end() || it->second.get() != ui) return;
    if (const ViewConf* row = viewcf.find(uid))
        if (auto o = orderMap.find(row->zIndex); o != orderMap.end()) --o->second;
    // Erased before the animation, so a request for the same identifier meanwhile opens a view
    // instead of refreshing the one that is leaving.
    uistatck.erase(it);
    ui->BeforeClose();
    eng::Weak<IView> view(ui);
    eng::Weak<ViewMgr> self(this);
    PlayCloseAni(ui, [view, self, uid, list = std::move(list)] {
        ViewMgr* vm = self.get();
        if (IView* v = view.get()) {
            eng::Node* n = v->node();
            // A cached view is not destroyed, so it keeps its template hold, images and
            // subscriptions for the next open.
            if (v->autoCache && vm) {
                // Detached and hidden: a detached node would otherwise still draw as a root.
                n->setParent(nullptr);
                n->setActive(false);
                vm->uichace[uid] = v;
            } else {
                n->setActive(false);
                eng::Node::destroy(n);
            }
        }
        if (vm) vm->announce(ViewClosed{uid, list});
    });
}

void ViewMgr::PlayPopAni(IView* view) {
    if (!view) return;
    eng::Node* n = view->node();
    switch (view->popAni) {
        case PopAni::NONE:
            break;
        case PopAni::POP_UP: {
            eng::Node* panel = n->child(1);
            if (!panel) break;
            panel->localScale = {0, 0, 0};
            auto seq = eng::Tweens::sequence();
            seq->append(eng::Tweens::scaleTo(panel, OnePointOne, 0.2f));
            seq->append(eng::Tweens::scaleTo(panel, 1.0f, 0.1f));
            seq->bindTo(panel);
            break;
        }
        case PopAni::SLICE_UP: {
            eng::Node* first = n->child(0);
            if (!first) break;
            // Starts 650 units below its place, overshoots to 10 and settles at 0.
            first->anchoredPosition = {0, kSliceFrom};
            auto seq = eng::Tweens::sequence();
            seq->append(eng::Tweens::moveYTo(first, 10, 0.1f));
            seq->append(eng::Tweens::moveYTo(first, 0, 0.1f));
            seq->bindTo(first);
            break;
        }
    }
}

void ViewMgr::PlayCloseAni(IView* view, std::function<void()> action) {
    eng::Node* n = view->node();
    eng::Node* target = nullptr;
    if (view->popAni == PopAni::POP_UP) target = n->child(1);
    else if (view->popAni == PopAni::SLICE_UP) target = n->child(0);
    // Without an animated child the action runs right here, so a PopAni::NONE view is cached or
    // destroyed before CloseView returns.
    if (!target) {
        action();
        return;
    }
    // Ends a pop-in still running, which would otherwise drive the same property as the close
    // tween.
    eng::Tweens::killTweensOf(target);
    // Runs once, whether the tween completes or is killed by someone else; a tween whose node
    // is destroyed dies silently and the node goes with it anyway.
    auto once = [action = std::move(action), done = std::make_shared<bool>(false)] {
        // The flag is shared through the pointer because the lambda is copied into both callbacks;
        // a plain bool would be separate in each copy.
        if (*done) return;
        *done = true;
        action();
    };
    eng::TweenPtr t;
    if (view->popAni == PopAni::POP_UP) t = eng::Tweens::scaleTo(target, 0.0f, 0.1f);
    else t = eng::Tweens::moveYTo(target, kSliceFrom, 0.1f);
    t->setOnComplete(once);
    t->setOnKill(once);
}

}  // namespace fw
