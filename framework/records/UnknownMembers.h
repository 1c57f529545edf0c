#pragma once
// The members of a stored record that the record does not know. The reader skips them; a save
// record that holds one is changed by loading like any repaired record (the next save writes it
// without them), so its original is kept first and the player told. The game's records have only
// ever gained members, never lost one, so no member is known to be safe to drop: a member the
// game does not know comes from a damaged record or a newer game, and both are kept.
#include <string>
#include <type_traits>
#include <utility>

#include "framework/records/RecordFields.h"

namespace rec {

template <class T>
void unknownMembers(const Json& j, Notes& notes, const std::string& where = "$") {
    if constexpr (IsOptional<T>::value) {
        if (!j.is_null()) unknownMembers<typename T::value_type>(j, notes, where);
    } else if constexpr (Record<T>) {
        if (!j.is_object()) return;  // a wrong type is the reader's note already
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& name = it.key();  // plain references: lambdas below take them
            const Json& value = it.value();
            bool known = false;
            std::apply([&](const auto&... f) {
                ([&] {
                    if (name != f.name) return;
                    known = true;
                    using M = std::remove_cvref_t<decltype(std::declval<T&>().*(f.member))>;
                    unknownMembers<M>(value, notes, where + "." + name);
                }(), ...);
            }, T::recordFields());
            if (!known)
                notes.push_back(where + "." + name + ": a member this record does not know (" + detail::preview(value) +
                                "); dropped");
        }
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        if (!j.is_array()) return;
        for (const auto& e : j) unknownMembers<typename T::value_type>(e, notes, where + "[]");
    } else if constexpr (IsDict<T>::value) {
        if (!j.is_object()) return;
        for (const auto& [k, e] : j.items()) unknownMembers<typename T::mapped_type>(e, notes, where + "{}");
    }
}

}  // namespace rec
