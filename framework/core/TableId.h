#pragma once
// An identifier of a row of one of the game's tables (views, sounds). The game's enumerations
// convert to it, so the framework's managers take them without knowing the game's headers.
#include <type_traits>

namespace fw {

struct TableId {
    int value = -1;
    constexpr TableId(int v) : value(v) {}
    template <class E>
        requires std::is_enum_v<E>
    constexpr TableId(E e) : value(static_cast<int>(e)) {}
    constexpr operator int() const { return value; }
};

}  // namespace fw
