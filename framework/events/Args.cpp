/*
 * Reads event values by type without throwing on a mismatch: a wrong type or index gives zero or
 * an empty object.
 */
#include "framework/events/Args.h"

namespace fw {

std::int64_t ArgValue::asInt64() const {
    if (holds<std::int64_t>()) return std::get<std::int64_t>(_v);
    // An int widens, but a double is not converted: 2.5 reads as 0 here.
    if (holds<int>()) return std::get<int>(_v);
    return 0;
}

double ArgValue::asDouble() const {
    if (holds<double>()) return std::get<double>(_v);
    if (holds<int>()) return std::get<int>(_v);
    if (holds<std::int64_t>()) return static_cast<double>(std::get<std::int64_t>(_v));
    return 0;
}

const std::string& ArgValue::asString() const {
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    return holds<std::string>() ? std::get<std::string>(_v) : empty;
}

const Callback& ArgValue::asCallback() const {
    static const Callback empty;
    // A held but null pointer also gives the empty callback, so it is never dereferenced.
    return holds<CallbackPtr>() && std::get<CallbackPtr>(_v) ? *std::get<CallbackPtr>(_v) : empty;
}

const ArgsCallback& ArgValue::asArgsCallback() const {
    static const ArgsCallback empty;
    return holds<ArgsCallbackPtr>() && std::get<ArgsCallbackPtr>(_v) ? *std::get<ArgsCallbackPtr>(_v) : empty;
}

const ArgValue& Args::at(int i) const {
    static const ArgValue empty;
    if (i < 0 || i >= size()) return empty;
    return _items[static_cast<size_t>(i)];
}

}  // namespace fw
