/*
 * Holds the listener list behind a shared pointer, so that Excute can pin it by taking a second
 * reference and detach() can see from the count that a copy is due.
 */
#include "framework/events/UEventListener.h"

namespace fw {

void UEventListener::detach() {
    if (OnEvent.use_count() > 1) OnEvent = std::make_shared<std::vector<EventDelegate>>(*OnEvent);
}

void UEventListener::add(EventDelegate listener) {
    detach();
    OnEvent->push_back(std::move(listener));
}

void UEventListener::remove(const EventDelegate& listener) {
    for (auto i = OnEvent->size(); i-- > 0;) {
        if ((*OnEvent)[i] == listener) {
            // The copy keeps the order, so index i still points at the match.
            detach();
            OnEvent->erase(OnEvent->begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void UEventListener::Excute(const UEvent& evt) const {
    const auto snapshot = OnEvent;  // keeps this dispatch's list alive whatever the listeners do
    for (const auto& l : *snapshot) l(evt);
}

}  // namespace fw
