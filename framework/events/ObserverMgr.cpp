/*
 * Keeps a shared listener list per event name and, beside it, the payload type that each claimed
 * name is tied to. Typed adds and dispatches go through claim() first; after that the list is
 * created on demand, or deliver() finds it and runs it before returning to the sender. Observers
 * added by plain name skip claim(), so they tie the name to no type.
 */
#include "framework/events/ObserverMgr.h"

namespace fw {

void ObserverMgr::OnInit() {
    _eventListenerDict = std::make_unique<std::unordered_map<std::string, std::shared_ptr<UEventListener>>>();
}

void ObserverMgr::claim(const char* eventType, const std::type_info& type) {
    // emplace leaves an existing entry alone, so the first type claimed stays and later claims are
    // only compared with it.
    auto [it, added] = _payloadTypes.emplace(eventType, &type);
    if (added || *it->second == type) return;
    throw PayloadMismatch(std::string("event ") + eventType + " carries " + it->second->name() + ", not " + type.name());
}

void ObserverMgr::AddEventListener(const std::string& eventType, EventDelegate callback) {
    if (!_eventListenerDict) OnInit();
    auto& entry = (*_eventListenerDict)[eventType];
    if (!entry) entry = std::make_shared<UEventListener>();
    entry->add(std::move(callback));
}

void ObserverMgr::RemoveEventListener(const std::string& eventType, const EventDelegate& callback) {
    if (!_eventListenerDict) return;
    auto it = _eventListenerDict->find(eventType);
    if (it != _eventListenerDict->end()) it->second->remove(callback);
}

void ObserverMgr::deliver(UEvent evt, std::vector<const void*> senders) {
    if (!_eventListenerDict) return;
    // A name nobody has listened to ends here without an error.
    auto it = _eventListenerDict->find(evt.eventType);
    if (it == _eventListenerDict->end()) return;
    evt.target = std::move(senders);
    // Hold the entry: a listener may add names to the map while we deliver.
    const auto entry = it->second;
    if (!entry->empty()) entry->Excute(evt);
}

bool ObserverMgr::HasListener(const std::string& eventType) const {
    return _eventListenerDict && _eventListenerDict->count(eventType) > 0;
}

int ObserverMgr::listenerCount(const std::string& eventType) const {
    if (!_eventListenerDict) return 0;
    auto it = _eventListenerDict->find(eventType);
    return it == _eventListenerDict->end() ? 0 : it->second->count();
}

}  // namespace fw
