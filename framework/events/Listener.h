#pragma once
// Listener identity. A listener (an event handler or a scheduled job function) is a callable
// together with who it belongs to. Two listeners bound from the same receiver and the same
// method are equal, even when built separately, so a component can remove or cancel with a
// freshly made one. Closures get a fresh identity each time but still name their owner, so
// cancelling everything of an owner also reaches them.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace fw {

// The receiver's most-derived address, so a base pointer and a derived pointer of the same
// object name the same receiver.
template <class T>
const void* receiverKey(const T* p) {
    if (!p) return nullptr;
    if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const void*>(p);
    else
        return static_cast<const void*>(p);
}
inline const void* receiverKey(const void* p) { return p; }

// What makes two listeners the same: receiver, and either the method or a closure id.
struct ListenerKey {
    const void* receiver = nullptr;
    std::uint64_t closureId = 0;                    // 0 for bound methods
    const std::type_info* methodType = nullptr;     // type of the member pointer
    std::array<unsigned char, 32> method{};         // bytes of the member pointer

    bool operator==(const ListenerKey& o) const {
        return receiver == o.receiver && closureId == o.closureId && sameType(o) && method == o.method;
    }
    bool sameType(const ListenerKey& o) const {
        if (methodType == o.methodType) return true;
        return methodType && o.methodType && *methodType == *o.methodType;
    }
    std::size_t hash() const {
        std::size_t h = std::hash<const void*>{}(receiver) ^ (std::hash<std::uint64_t>{}(closureId) * 31u);
        for (unsigned char b : method) h = h * 131u + b;
        return h;
    }
};

struct ListenerKeyHash {
    std::size_t operator()(const ListenerKey& k) const { return k.hash(); }
};

// A callable with an identity. `A...` are the arguments: `const UEvent&` for the event bus,
// nothing for jobs.
template <class... A>
class Delegate {
public:
    using Fn = std::function<void(A...)>;
    Delegate() = default;
    Delegate(ListenerKey key, Fn fn, std::weak_ptr<char> alive, bool tracksAlive)
        : _key(key), _fn(std::move(fn)), _alive(std::move(alive)), _tracksAlive(tracksAlive) {}

    // Calls the function, unless its receiver (a node component) has already gone.
    void operator()(A... a) const {
        if (!_fn || !isAlive()) return;
        _fn(std::forward<A>(a)...);
    }
    explicit operator bool() const { return static_cast<bool>(_fn); }
    bool isAlive() const { return !_tracksAlive || !_alive.expired(); }
    const void* receiver() const { return _key.receiver; }
    const ListenerKey& key() const { return _key; }
    bool operator==(const Delegate& o) const { return _key == o._key; }
    // The same listener (identity and owner's life) with another signature: `fn` receives this
    // delegate and the new arguments. The event bus wraps typed handlers this way.
    template <class... B, class F>
    Delegate<B...> rebind(F fn) const {
        return Delegate<B...>(_key, [self = *this, fn = std::move(fn)](B... b) { fn(self, std::forward<B>(b)...); },
                              _alive, _tracksAlive);
    }

private:
    ListenerKey _key;
    Fn _fn;
    std::weak_ptr<char> _alive;
    bool _tracksAlive = false;
};

class Listener {
public:
    // A method of a receiver: `Listener::bind(this, &ChatView::OnRoleReplyTalk)`.
    template <class T, class C, class... A>
        requires std::is_base_of_v<C, T>
    static Delegate<A...> bind(T* obj, void (C::*method)(A...)) {
        return Delegate<A...>(methodKey(obj, method), [obj, method](A... a) { (obj->*method)(std::forward<A>(a)...); },
                              aliveOf(obj), tracks<T>());
    }
    template <class T, class C, class... A>
        requires std::is_base_of_v<C, T>
    static Delegate<A...> bind(const T* obj, void (C::*method)(A...) const) {
        return Delegate<A...>(methodKey(obj, method), [obj, method](A... a) { (obj->*method)(std::forward<A>(a)...); },
                              aliveOf(obj), tracks<T>());
    }

    // A closure owned by `owner` (may be null). Each call makes a new identity.
    template <class F>
    static auto fromLambda(const void* owner, F fn) {
        return fromFunction(owner, std::function{std::move(fn)});
    }
    template <class O, class F>
        requires(!std::is_void_v<O>)
    static auto fromLambda(const O* owner, F fn) {
        return fromFunction(receiverKey(owner), std::function{std::move(fn)});
    }
    template <class R, class... A>
    static Delegate<A...> fromFunction(const void* owner, std::function<R(A...)> fn) {
        ListenerKey key;
        key.receiver = owner;
        key.closureId = nextClosureId();
        typename Delegate<A...>::Fn f;
        if constexpr (std::is_void_v<R>)
            f = std::move(fn);
        else
            f = [fn = std::move(fn)](A... a) { (void)fn(std::forward<A>(a)...); };
        return Delegate<A...>(key, std::move(f), {}, false);
    }

private:
    static std::uint64_t nextClosureId();

    template <class T, class M>
    static ListenerKey methodKey(const T* obj, M method) {
        static_assert(sizeof(M) <= sizeof(ListenerKey::method), "member pointer larger than expected");
        ListenerKey key;
        key.receiver = receiverKey(obj);
        key.methodType = &typeid(M);
        std::memcpy(key.method.data(), &method, sizeof(M));
        return key;
    }
    // Receivers with an alive token (nodes' components) are not called after they are destroyed.
    template <class T>
    static constexpr bool tracks() {
        return requires(const T* t) { t->aliveToken(); };
    }
    template <class T>
    static std::weak_ptr<char> aliveOf(const T* obj) {
        if constexpr (tracks<T>())
            return obj ? std::weak_ptr<char>(obj->aliveToken()) : std::weak_ptr<char>{};
        else
            return {};
    }
};

}  // namespace fw
