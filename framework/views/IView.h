#pragma once
// Base of every view component: the root component of a view template. The view manager sets
// uid and fromId and calls Init before the view is shown. A view's event subscriptions go when
// its node is destroyed, its scheduled jobs when it closes, its loaded images when it is destroyed.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "framework/events/Args.h"
#include "framework/views/PopAni.h"
#include "framework/events/ObserverMgr.h"

namespace fw {

class IView : public eng::Component {
public:
    PopAni popAni = PopAni::NONE;  // from the template
    int uid = -1;                  // the view's own identifier (a VID)
    int fromId = -1;               // the view that asked for this one
    bool autoCache = false;        // from the template: keep the node for reuse after close
    bool isClose = false;          // the view has asked to close itself
    // The template the view was built from: the view manager holds it in the asset store for as
    // long as the view lives (a cached view included), and it is released on destroy, so a closed
    // view gives its template's pictures back.
    std::string templateAddress;
    // Images loaded through LoadImage, with the address each came from (released on destroy).
    std::vector<std::pair<std::string, eng::SpritePtr>> caches;
    // Event-bus subscriptions of this view: one handler per event name.
    std::map<std::string, EventDelegate> map;
    // From the template: the buttons a key presses, by key name ("Escape", "1", "Space"), as node
    // paths below the view; the first of a key's paths that a tap could press is pressed.
    std::map<std::string, std::vector<std::string>> keys;

    virtual void Init(const Args& list) {}
    // An open view asked for again: [0] the VID, [1] fromId, [2] the request's callback,
    // [3] the request's own arguments (an Args object).
    virtual void RefreshView(const Args& list) {}
    virtual void BeforeClose() {}

    void CloseView(const Args& list = {});
    void LoadImage(const std::string& bundlename, const std::string& path, std::function<void(const eng::SpritePtr&)> handle);

    // Follows the event the handler's payload names: `RegisterObserver(Listener::bind(this,
    // &ChatView::OnPlayerReplyTalk))`. One handler per event: a second one replaces the first.
    template <EventPayload P>
    void RegisterObserver(Delegate<const P&> callback) {
        ObserverMgr* bus = ObserverMgr::Instance();
        if (!bus) return;
        unsubscribe(P::eventName);
        bus->AddEventListener(callback);
        map[P::eventName] = ObserverMgr::typed(callback);
    }
    // A handler that needs nothing of the payload names its event: `RegisterObserver<events::AddRole>(...)`.
    template <EventPayload P>
    void RegisterObserver(Delegate<> callback) {
        ObserverMgr* bus = ObserverMgr::Instance();
        if (!bus) return;
        unsubscribe(P::eventName);
        bus->AddEventListener<P>(callback);
        map[P::eventName] = ObserverMgr::untyped<P>(callback);
    }
    // Sends an event with this view as its sender.
    template <EventPayload P>
    void NotifyObserver(const P& payload) {
        if (ObserverMgr* bus = ObserverMgr::Instance()) bus->DispatchEvent(payload, {receiverKey(this)});
    }

    void ScheduleOnce(Delegate<> action, float delayedTime);
    void Schedule(Delegate<> action, float intervalTime, int count = -1);

    void onDestroyed() override;
    // Template values: "popAni" ("NONE", "POP_UP", "SLICE_UP" or 0..2), "autoCache" (bool),
    // "keys" ({"Escape": "Panel/btnClose", "Space": ["a", "b"]}).
    void readProps(const eng::Props& props) override;

private:
    // Ends this view's subscription to `eventName`, if it has one.
    void unsubscribe(const std::string& eventName);
};

}  // namespace fw
