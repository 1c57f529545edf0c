#pragma once
// The listeners of one event name, in the order they were added. The list is shared with
// dispatches in progress and copied only when it changes under one of them, so a dispatch
// always sees the list as it was when it began.
#include <memory>
#include <vector>

#include "framework/events/Listener.h"
#include "framework/events/UEvent.h"

namespace fw {

using EventDelegate = Delegate<const UEvent&>;

class UEventListener {
public:
    UEventListener() : OnEvent(std::make_shared<std::vector<EventDelegate>>()) {}

    void add(EventDelegate listener);
    // Removes the last occurrence of an equal listener; nothing when there is none.
    void remove(const EventDelegate& listener);
    bool empty() const { return OnEvent->empty(); }
    int count() const { return static_cast<int>(OnEvent->size()); }
    // Calls every listener of the list as it is now. A listener that throws stops the
    // dispatch and the error goes on to the sender.
    void Excute(const UEvent& evt) const;

    std::shared_ptr<std::vector<EventDelegate>> OnEvent;

private:
    void detach();  // copy the list before changing it when a dispatch holds it
};

}  // namespace fw
