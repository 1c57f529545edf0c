#pragma once
// Component lookups by type without a dynamic cast each time: whether a component class is (or
// derives from) T is asked once per class and kept, keyed by the class's type information, so
// the frame's lookups are a hash of a pointer instead of the type-name compares of a cast.
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace eng {

class Component;

template <class T>
T* componentCast(Component* c) {
    if (!c) return nullptr;
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Component, Plain> && !std::is_same_v<Component, Plain>) {
        thread_local std::unordered_map<const std::type_info*, bool> known;
        const std::type_info* type = &typeid(*c);
        auto it = known.find(type);
        if (it == known.end()) it = known.emplace(type, dynamic_cast<Plain*>(c) != nullptr).first;
        // A class derived from T without virtual bases: the static cast finds the T part.
        return it->second ? static_cast<Plain*>(c) : nullptr;
    } else {
        return dynamic_cast<Plain*>(c);
    }
}

template <class T>
const T* componentCast(const Component* c) {
    return componentCast<T>(const_cast<Component*>(c));
}

}  // namespace eng
