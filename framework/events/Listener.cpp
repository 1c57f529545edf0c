#include "framework/events/Listener.h"

namespace fw {

std::uint64_t Listener::nextClosureId() {
    static std::uint64_t next = 0;
    return ++next;  // main thread only, like everything that builds listeners
}

}  // namespace fw
