#pragma once
// Sums of stored numbers (gold, coins, spin counts, seconds) that stop at the largest value the
// type holds instead of wrapping round: a purse at the top stays full, it never turns negative.
#include <cstdint>
#include <limits>

namespace sums {

template <class T>
T add(T a, T b) {
    T out;
    if (__builtin_add_overflow(a, b, &out)) return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return out;
}

template <class T>
T sub(T a, T b) {
    T out;
    if (__builtin_sub_overflow(a, b, &out)) return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return out;
}

}  // namespace sums
