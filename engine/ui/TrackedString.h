#pragma once
// A string that counts its changes: a label's text and face are read and written like plain
// strings, and the label learns that they changed by comparing one number instead of the whole
// text. Every write through it (assignment, +=, clear) moves the count on, even one that writes
// the same text again; reads never do.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace eng {

class TrackedString {
public:
    TrackedString() = default;
    TrackedString(std::string s) : _s(std::move(s)) { bump(); }
    TrackedString(const char* s) : _s(s) { bump(); }
    TrackedString(std::string_view s) : _s(s) { bump(); }
    TrackedString(const TrackedString& o) : _s(o._s), _version(o._version) {}
    TrackedString& operator=(const TrackedString& o) { return set(o._s); }
    TrackedString& operator=(const std::string& s) { return set(s); }
    TrackedString& operator=(std::string&& s) {
        _s = std::move(s);
        return bump();
    }
    TrackedString& operator=(const char* s) { return set(s); }
    TrackedString& operator=(std::string_view s) { return set(s); }
    TrackedString& operator+=(std::string_view s) {
        _s += s;
        return bump();
    }
    TrackedString& operator+=(char c) {
        _s += c;
        return bump();
    }
    void clear() {
        _s.clear();
        bump();
    }

    operator const std::string&() const { return _s; }
    const std::string& str() const { return _s; }
    // Moves on with every write; two strings of the same version hold the same text.
    std::uint64_t version() const { return _version; }

    bool empty() const { return _s.empty(); }
    std::size_t size() const { return _s.size(); }
    std::size_t length() const { return _s.size(); }
    const char* c_str() const { return _s.c_str(); }
    const char* data() const { return _s.data(); }
    std::string::const_iterator begin() const { return _s.begin(); }
    std::string::const_iterator end() const { return _s.end(); }
    char operator[](std::size_t i) const { return _s[i]; }
    std::string substr(std::size_t pos = 0, std::size_t n = std::string::npos) const { return _s.substr(pos, n); }
    template <typename... A>
    std::size_t find(A&&... a) const { return _s.find(std::forward<A>(a)...); }
    template <typename... A>
    std::size_t rfind(A&&... a) const { return _s.rfind(std::forward<A>(a)...); }

    friend bool operator==(const TrackedString& a, const TrackedString& b) { return a._s == b._s; }
    friend bool operator==(const TrackedString& a, std::string_view b) { return a._s == b; }
    friend bool operator==(const TrackedString& a, const char* b) { return a._s == b; }
    friend bool operator==(const TrackedString& a, const std::string& b) { return a._s == b; }
    friend std::string operator+(const TrackedString& a, std::string_view b) { return a._s + std::string(b); }
    friend std::string operator+(std::string_view a, const TrackedString& b) { return std::string(a) + b._s; }
    friend std::string operator+(const TrackedString& a, const char* b) { return a._s + b; }
    friend std::string operator+(const char* a, const TrackedString& b) { return a + b._s; }
    friend std::string operator+(const TrackedString& a, const std::string& b) { return a._s + b; }
    friend std::string operator+(const std::string& a, const TrackedString& b) { return a + b._s; }
    friend std::ostream& operator<<(std::ostream& o, const TrackedString& s) { return o << s._s; }

private:
    template <typename S>
    TrackedString& set(const S& s) {
        _s = s;
        return bump();
    }
    TrackedString& bump() {
        _version = ++s_writes;
        return *this;
    }
    // One count for all strings: a label whose string is replaced by another one's never sees
    // a version it saw before.
    static inline std::uint64_t s_writes = 0;
    std::string _s;
    std::uint64_t _version = 0;
};

}  // namespace eng
