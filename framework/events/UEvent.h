#pragma once
// One event on the bus: its name, its payload and who sent it. Every payload is a struct that
// names its event (`static constexpr const char* eventName`), declared once in the game's event
// table; the bus hands a payload only to handlers written for that struct, so a handler can
// never read a payload of another shape.
#include <concepts>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace fw {

template <class P>
concept EventPayload = std::is_class_v<P> && requires {
    { P::eventName } -> std::convertible_to<const char*>;
};

class UEvent {
public:
    template <EventPayload P>
    explicit UEvent(const P& payload) : eventType(P::eventName), _payload(&payload), _type(&typeid(P)) {}

    std::string eventType;
    // The senders, set by the bus at dispatch (the bus itself, a view, the view manager).
    std::vector<const void*> target;

    // The payload when it is a P, else null.
    template <EventPayload P>
    const P* payload() const {
        return *_type == typeid(P) ? static_cast<const P*>(_payload) : nullptr;
    }
    const std::type_info& payloadType() const { return *_type; }

private:
    const void* _payload;  // lives in the sender's frame for the length of the dispatch
    const std::type_info* _type;
};

}  // namespace fw
