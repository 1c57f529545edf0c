#pragma once
// One event on the bus: its name, its payload and who sent it.
#include <string>
#include <utility>
#include <vector>

#include "framework/base/Args.h"

namespace fw {

class UEvent {
public:
    UEvent() = default;
    explicit UEvent(std::string type, Args params = {}) : eventType(std::move(type)), eventParams(std::move(params)) {}

    std::string eventType;
    Args eventParams;
    Args eventParams2;  // a second payload slot; no event of the game uses it
    // The senders, set by the bus at dispatch (the bus itself, a view, the view manager).
    std::vector<const void*> target;
};

}  // namespace fw
