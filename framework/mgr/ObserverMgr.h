#pragma once
// The event bus: listeners by event name, synchronous and re-entrant dispatch.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/base/Args.h"
#include "framework/base/Singleton.h"
#include "framework/mgr/UEvent.h"
#include "framework/mgr/UEventListener.h"

namespace fw {

class ObserverMgr : public Singleton<ObserverMgr> {
public:
    void OnInit() override;

    // Adding the same listener twice makes it run twice per dispatch.
    void AddEventListener(const std::string& eventType, EventDelegate callback);
    // Removes the last occurrence; the name's entry stays, so HasListener stays true.
    void RemoveEventListener(const std::string& eventType, const EventDelegate& callback);
    // Delivers a prepared event; the senders become evt.target.
    void DispatchEvent(UEvent evt, std::vector<const void*> senders);
    // Builds the event with the bus as its sender.
    void DispatchEvent(const std::string& eventName, Args eventParams = {});
    // True when the name has an entry (even an empty one).
    bool HasListener(const std::string& eventType) const;
    // Kept for callers that expect it; listeners are removed by their owners.
    void RemoveAll() {}
    // Number of listeners of a name (0 when there is no entry).
    int listenerCount(const std::string& eventType) const;

private:
    std::unique_ptr<std::unordered_map<std::string, std::shared_ptr<UEventListener>>> _eventListenerDict;
};

}  // namespace fw
