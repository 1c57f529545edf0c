#pragma once
// The event bus: listeners by event name, synchronous and re-entrant dispatch. Handlers are
// typed: `AddEventListener(Listener::bind(this, &ChatView::OnPlayerReplyTalk))` listens to the
// event its payload struct names, and `DispatchEvent(PlayerTalkReply{...})` sends one. An event
// name carries one payload struct: a second struct under a name already in use is refused with
// an exception, at the listener or at the sender, before any handler runs.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/events/Listener.h"
#include "framework/core/Singleton.h"
#include "framework/events/UEvent.h"
#include "framework/events/UEventListener.h"

namespace fw {

// A payload struct sent or listened to under a name that carries another struct.
class PayloadMismatch : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ObserverMgr : public Singleton<ObserverMgr> {
public:
    void OnInit() override;

    // Adding the same listener twice makes it run twice per dispatch.
    template <EventPayload P>
    void AddEventListener(Delegate<const P&> callback) {
        claim(P::eventName, typeid(P));
        AddEventListener(P::eventName, typed(std::move(callback)));
    }
    // Removes the last occurrence; the name's entry stays, so HasListener stays true.
    template <EventPayload P>
    void RemoveEventListener(const Delegate<const P&>& callback) {
        RemoveEventListener(P::eventName, typed(callback));
    }
    // A handler that needs nothing of the payload names the event it follows:
    // `AddEventListener<events::RefreshLanguage>(Listener::bind(this, &LabelTranslate::Refresh))`.
    template <EventPayload P>
    void AddEventListener(Delegate<> callback) {
        claim(P::eventName, typeid(P));
        AddEventListener(P::eventName, untyped<P>(std::move(callback)));
    }
    template <EventPayload P>
    void RemoveEventListener(const Delegate<>& callback) {
        RemoveEventListener(P::eventName, untyped<P>(callback));
    }
    // Delivers the payload to the listeners of its event; the bus is the sender.
    template <EventPayload P>
    void DispatchEvent(const P& payload) {
        DispatchEvent(payload, {this});
    }
    // The same, with the senders given (a view, the view manager).
    template <EventPayload P>
    void DispatchEvent(const P& payload, std::vector<const void*> senders) {
        claim(P::eventName, typeid(P));
        deliver(UEvent(payload), std::move(senders));
    }

    // Observers that follow a name whatever it carries (test probes, tools): they get the event
    // with its payload type and read it with `payload<P>()`.
    void AddEventListener(const std::string& eventType, EventDelegate callback);
    void RemoveEventListener(const std::string& eventType, const EventDelegate& callback);

    // True when the name has an entry (even an empty one).
    bool HasListener(const std::string& eventType) const;
    // Kept for callers that expect it; listeners are removed by their owners.
    void RemoveAll() {}
    // Number of listeners of a name (0 when there is no entry).
    int listenerCount(const std::string& eventType) const;

    // A typed handler as a listener of the bus, with the handler's identity.
    template <EventPayload P>
    static EventDelegate typed(const Delegate<const P&>& handler) {
        return handler.template rebind<const UEvent&>([](const Delegate<const P&>& h, const UEvent& e) {
            // claim() keeps every payload of the name a P; this is the last guard.
            const P* p = e.payload<P>();
            if (!p) throw PayloadMismatch(std::string("event ") + P::eventName + " reached a handler of another payload");
            h(*p);
        });
    }

    template <EventPayload P>
    static EventDelegate untyped(const Delegate<>& handler) {
        return handler.template rebind<const UEvent&>([](const Delegate<>& h, const UEvent&) { h(); });
    }

private:
    // Ties an event name to its payload type on first use; a different type later throws.
    void claim(const char* eventType, const std::type_info& type);
    void deliver(UEvent evt, std::vector<const void*> senders);

    std::unique_ptr<std::unordered_map<std::string, std::shared_ptr<UEventListener>>> _eventListenerDict;
    std::unordered_map<std::string, const std::type_info*> _payloadTypes;
};

}  // namespace fw
