#pragma once
// The game's untyped argument array: event payloads and view arguments. Elements are read by
// position with typed getters; a missing or mistyped element reads as an empty value, so a
// listener that trusts the wrong layout gets zeros instead of a crash.
#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace fw {

class Args;
using Callback = std::function<void()>;
using ArgsCallback = std::function<void(const Args&)>;

// One element of an argument array.
class ArgValue {
public:
    enum class Type { Empty, Int, Int64, Bool, Double, String, Callback, ArgsCallback, Object };

    ArgValue() = default;
    ArgValue(std::nullptr_t) {}
    ArgValue(int v) : _v(v) {}
    ArgValue(std::int64_t v) : _v(v) {}
    ArgValue(bool v) : _v(v) {}
    // Other integer types (sizes, unsigned counts) travel as 64-bit ints.
    template <class I>
        requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, int> &&
                 !std::is_same_v<I, std::int64_t>)
    ArgValue(I v) : _v(static_cast<std::int64_t>(v)) {}
    ArgValue(float v) : _v(static_cast<double>(v)) {}
    ArgValue(double v) : _v(v) {}
    ArgValue(const char* v) : _v(std::string(v ? v : "")) {}
    ArgValue(std::string v) : _v(std::move(v)) {}
    ArgValue(std::string_view v) : _v(std::string(v)) {}
    ArgValue(Callback v) : _v(std::make_shared<const Callback>(std::move(v))) {}
    ArgValue(ArgsCallback v) : _v(std::make_shared<const ArgsCallback>(std::move(v))) {}
    // Enumerations (view ids, sound ids) travel as their int value.
    template <class E>
        requires std::is_enum_v<E>
    ArgValue(E e) : _v(static_cast<int>(e)) {}
    // Lambdas become a plain callback or a callback with arguments, by what they accept.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Callback> && !std::is_same_v<std::decay_t<F>, ArgsCallback> &&
                 !std::is_same_v<std::decay_t<F>, ArgValue> && std::is_class_v<std::decay_t<F>> &&
                 (std::invocable<F&> || std::invocable<F&, const Args&>))
    ArgValue(F&& f) : _v(toCallable(std::forward<F>(f))) {}
    // Any other value (a record, a pointer) is carried as an object and read back with getObject.
    template <class T>
    static ArgValue object(T value) {
        ArgValue a;
        a._v = std::make_shared<const std::any>(std::move(value));
        return a;
    }

    Type type() const { return static_cast<Type>(_v.index()); }
    bool empty() const { return _v.index() == 0; }

    // Reads: widening between numeric kinds is allowed (int to int64 to double), nothing else.
    int asInt() const { return holds<int>() ? std::get<int>(_v) : 0; }
    std::int64_t asInt64() const;
    bool asBool() const { return holds<bool>() ? std::get<bool>(_v) : false; }
    double asDouble() const;
    const std::string& asString() const;
    const Callback& asCallback() const;
    const ArgsCallback& asArgsCallback() const;
    template <class T>
    const T* asObject() const {
        if (!holds<AnyPtr>()) return nullptr;
        return std::any_cast<T>(std::get<AnyPtr>(_v).get());
    }

private:
    template <class F>
    static auto toCallable(F&& f) {
        if constexpr (std::invocable<F&>)
            return std::make_shared<const Callback>(std::forward<F>(f));
        else
            return std::make_shared<const ArgsCallback>(std::forward<F>(f));
    }
    template <class T>
    bool holds() const { return std::holds_alternative<T>(_v); }
    // Callbacks and objects sit behind shared pointers: copies of an array share them (they are
    // never changed), and the variant stays small.
    using CallbackPtr = std::shared_ptr<const Callback>;
    using ArgsCallbackPtr = std::shared_ptr<const ArgsCallback>;
    using AnyPtr = std::shared_ptr<const std::any>;
    std::variant<std::monostate, int, std::int64_t, bool, double, std::string, CallbackPtr, ArgsCallbackPtr, AnyPtr> _v;
};

class Args {
public:
    Args() = default;
    Args(std::initializer_list<ArgValue> items) : _items(items) {}

    int size() const { return static_cast<int>(_items.size()); }
    bool empty() const { return _items.empty(); }
    void push(ArgValue v) { _items.push_back(std::move(v)); }
    void clear() { _items.clear(); }
    bool has(int i) const { return i >= 0 && i < size() && !_items[static_cast<size_t>(i)].empty(); }
    ArgValue::Type typeAt(int i) const { return at(i).type(); }
    // The element at i, or an empty element when i is out of range.
    const ArgValue& at(int i) const;

    int getInt(int i) const { return at(i).asInt(); }
    std::int64_t getInt64(int i) const { return at(i).asInt64(); }
    bool getBool(int i) const { return at(i).asBool(); }
    float getFloat(int i) const { return static_cast<float>(at(i).asDouble()); }
    double getDouble(int i) const { return at(i).asDouble(); }
    const std::string& getString(int i) const { return at(i).asString(); }
    // Empty functions when missing: test before calling.
    const Callback& getCallback(int i) const { return at(i).asCallback(); }
    const ArgsCallback& getArgsCallback(int i) const { return at(i).asArgsCallback(); }
    template <class T>
    const T* getObject(int i) const { return at(i).asObject<T>(); }

    const std::vector<ArgValue>& items() const { return _items; }

private:
    std::vector<ArgValue> _items;
};

}  // namespace fw
