#pragma once
// Component lookups by type without a dynamic cast each time: whether a component class is (or
// derives from) T is asked once per class and kept in a small table keyed by the class's type
// information, so a frame's lookups cost a pointer hash instead of a cast's type-name compares.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace eng {

class Component;

namespace detail {
// Open addressing over the type-information pointers of the classes met so far.
struct ClassTestCache {
    static constexpr std::size_t kSlots = 512;  // far more than the game's component classes
    const std::type_info* keys[kSlots] = {};
    bool is[kSlots] = {};
};
}  // namespace detail

template <class T>
T* componentCast(Component* c) {
    if (!c) return nullptr;
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Component, Plain> && !std::is_same_v<Component, Plain>) {
        thread_local detail::ClassTestCache cache;
        const std::type_info* type = &typeid(*c);
        constexpr std::size_t mask = detail::ClassTestCache::kSlots - 1;
        std::size_t i = static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 40) & mask;
        for (std::size_t probes = 0; probes <= mask; ++probes, i = (i + 1) & mask) {
            if (cache.keys[i] == type)
                // A class derived from T without virtual bases: the static cast finds the T part.
                return cache.is[i] ? static_cast<Plain*>(c) : nullptr;
            if (!cache.keys[i]) {
                Plain* t = dynamic_cast<Plain*>(c);
                cache.keys[i] = type;
                cache.is[i] = t != nullptr;
                return t;
            }
        }
        return dynamic_cast<Plain*>(c);  // the table is full
    } else {
        return dynamic_cast<Plain*>(c);
    }
}

template <class T>
const T* componentCast(const Component* c) {
    return componentCast<T>(const_cast<Component*>(c));
}

}  // namespace eng
