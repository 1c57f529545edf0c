/*
 * Gives a view its images, event handlers and jobs, and takes them back when it goes. Closing sets
 * a flag and hands over to the view manager, which caches or destroys the node. Images and
 * subscriptions still held are released in onDestroyed, so a cached view keeps both. The
 * singletons are looked up at each use, and a step whose singleton is null is skipped.
 */
#include "framework/views/IView.h"

#include "engine/assets/Props.h"
#include "engine/core/Weak.h"
#include "framework/jobs/JobScheduler.h"
#include "framework/events/ObserverMgr.h"
#include "framework/assets/ResLoader.h"
#include "framework/views/ViewMgr.h"

namespace fw {

void IView::CloseView(const Args& list) {
    // Set first, so that an image arriving from here on is given back by LoadImage's callback
    // instead of reaching the handler.
    isClose = true;
    if (ViewMgr* vm = ViewMgr::Instance()) vm->CloseView(this, list);
    if (JobScheduler* js = JobScheduler::Instance()) js->unScheduleAllByTarget(this);
}

void IView::LoadImage(const std::string& bundlename, const std::string& path,
                      std::function<void(const eng::SpritePtr&)> handle) {
    ResLoader* loader = ResLoader::Instance();
    if (!loader) return;
    // The callback holds the view weakly and carries its own copy of the address: the load may
    // finish after the view is gone, and the reference must still be released.
    eng::Weak<IView> self(this);
    const std::string address = ResLoader::address(bundlename, path);
    loader->LoadRes<eng::SpritePtr>(bundlename, path, [self, address, handle = std::move(handle)](const eng::SpritePtr& img) {
        IView* view = self.get();
        if (!view || view->isClose || !img) {
            // Nobody will hold it: give the store's reference back at once.
            if (img)
                if (ResLoader* l = ResLoader::Instance()) l->Release(address);
            return;
        }
        view->caches.emplace_back(address, img);
        if (handle) handle(img);
    });
}

void IView::unsubscribe(const std::string& eventName) {
    auto it = map.find(eventName);
    if (it == map.end()) return;
    if (ObserverMgr* bus = ObserverMgr::Instance()) bus->RemoveEventListener(eventName, it->second);
    map.erase(it);
}

void IView::ScheduleOnce(Delegate<> action, float delayedTime) {
    if (JobScheduler* js = JobScheduler::Instance()) js->scheduleOnce(std::move(action), delayedTime);
}
void IView::Schedule(Delegate<> action, float intervalTime, int count) {
    if (JobScheduler* js = JobScheduler::Instance()) js->schedule(std::move(action), intervalTime, count);
}

void IView::onDestroyed() {
    if (ResLoader* loader = ResLoader::Instance()) {
        // One entry per delivered image, so an address loaded twice is released twice.
        for (auto& [address, sprite] : caches) loader->Release(address);
        if (!templateAddress.empty()) loader->Release(templateAddress);
    }
    templateAddress.clear();
    caches.clear();
    if (ObserverMgr* bus = ObserverMgr::Instance())
        for (auto& [name, handler] : map) bus->RemoveEventListener(name, handler);
    map.clear();
    // A view destroyed without closing (scene change) leaves no job behind either.
    if (JobScheduler* js = JobScheduler::Instance()) js->unScheduleAllByTarget(this);
}

void IView::readProps(const eng::Props& p) {
    if (p.has("popAni")) {
        const auto& v = p.json()["popAni"];
        if (v.is_number_integer()) {
            // A number that does not convert becomes -1 and fails the range test, as 3 does, so
            // popAni keeps its value.
            const int n = eng::Props::wholeNumber(v).value_or(-1);
            if (n >= 0 && n <= 2) popAni = static_cast<PopAni>(n);
        } else if (v.is_string()) {
            const std::string s = v.get<std::string>();
            if (s == "NONE") popAni = PopAni::NONE;
            else if (s == "POP_UP") popAni = PopAni::POP_UP;
            else if (s == "SLICE_UP") popAni = PopAni::SLICE_UP;
        }
    }
    autoCache = p.getBool("autoCache", autoCache);
    if (p.has("keys") && p.json()["keys"].is_object()) {
        for (const auto& [key, v] : p.json()["keys"].items()) {
            std::vector<std::string> paths;
            if (v.is_string()) paths.push_back(v.get<std::string>());
            else if (v.is_array())
                for (const auto& e : v)
                    if (e.is_string()) paths.push_back(e.get<std::string>());
            // A key whose value holds no string leaves an earlier binding as it was; otherwise the
            // new paths replace the whole list.
            if (!paths.empty()) keys[key] = std::move(paths);
        }
    }
}

}  // namespace fw
