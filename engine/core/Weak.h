#pragma once
// Weak handle to a node or component: expires as soon as the object is asked to be destroyed,
// so code that outlives an object (tween callbacks, loads, jobs) can check before touching it.
#include <memory>

namespace eng {

using AliveToken = std::shared_ptr<char>;

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* obj) : _ptr(obj), _token(obj ? obj->aliveToken() : std::weak_ptr<char>{}) {}
    T* get() const { return _token.expired() ? nullptr : _ptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    bool expired() const { return _token.expired(); }
    // Identity of the object the handle was made from, valid even after it expired.
    const void* id() const { return _ptr; }

private:
    T* _ptr = nullptr;
    std::weak_ptr<char> _token;
};

}  // namespace eng
