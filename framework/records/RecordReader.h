#pragma once
// Reads a record straight from its text into its typed fields, without building the JSON tree
// first: a long talk of 200,000 lines would otherwise hold ten times its text in tree nodes while
// it loads. The result (values, notes, refusals) is the tree reader's (`fromJson` on
// `Json::parse`): the rare values the fast paths do not take (escaped text, fractions, dates,
// mistyped members) are cut out of the text and read through the tree one value at a time.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace rec::detail {

// A position in JSON text, checking the syntax of what it passes over. After an error it stays
// failed and at the end of the text, so every reader above it stops.
class Cursor {
public:
    explicit Cursor(std::string_view text) : _t(text) {
        if (_t.substr(0, 3) == "\xEF\xBB\xBF") _p = 3;  // a byte-order mark, as the library skips it
    }
    // Where the members a record does not know are named, when a caller asks (save records do:
    // loading drops them, so the original is kept); null: they are passed over silently.
    Notes* unknown = nullptr;

    bool failed() const { return _failed; }
    void fail() {
        _failed = true;
        _p = _t.size();
    }
    char peek() {
        while (_p < _t.size() && (_t[_p] == ' ' || _t[_p] == '\t' || _t[_p] == '\n' || _t[_p] == '\r')) ++_p;
        return _p < _t.size() ? _t[_p] : '\0';
    }
    bool eat(char c) {
        if (peek() != c) return false;
        ++_p;
        return true;
    }
    // The end of the text, or a NUL byte: the library stops reading there too.
    bool atEnd() { return peek() == '\0'; }

    // Passes one value; its text in `span`. False (failed) when it is not JSON.
    bool skip(std::string_view& span) {
        peek();
        const std::size_t start = _p;
        if (!skipValue()) return false;
        span = _t.substr(start, _p - start);
        return true;
    }
    // Passes a string; `inner` is its text between the quotes, `plain` false when it holds an
    // escape (then only the whole `span` read by the library gives its value).
    bool string(std::string_view& span, std::string_view& inner, bool& plain) {
        peek();
        const std::size_t start = _p;
        if (!skipString(plain)) return false;
        span = _t.substr(start, _p - start);
        inner = span.substr(1, span.size() - 2);
        return true;
    }
    // Passes a number; `integer` true when it has neither fraction nor exponent.
    bool number(std::string_view& span, bool& integer) {
        peek();
        const std::size_t start = _p;
        if (!skipNumber(integer)) return false;
        span = _t.substr(start, _p - start);
        return true;
    }
    // Passes `true` or `false`.
    bool boolean(bool& value) {
        if (peek() == 't') return value = true, literal("true");
        return value = false, literal("false");
    }
    bool null() { return literal("null"); }

    // The number of elements of the array that starts here, for the room a list needs; the
    // syntax is checked when the elements are read.
    std::size_t countElements() const {
        std::size_t p = _p + 1, commas = 0;
        int depth = 1;
        bool any = false;
        for (; p < _t.size() && depth > 0; ++p) {
            const char c = _t[p];
            if (c == '"') {
                for (++p; p < _t.size() && _t[p] != '"'; ++p)
                    if (_t[p] == '\\') ++p;
            } else if (c == '[' || c == '{') {
                ++depth;
            } else if (c == ']' || c == '}') {
                --depth;
                continue;
            } else if (c == ',' && depth == 1) {
                ++commas;
            }
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') any = true;
        }
        return any ? commas + 1 : 0;
    }

private:
    bool literal(std::string_view word) {
        peek();
        if (_t.substr(_p, word.size()) != word) return fail(), false;
        _p += word.size();
        return true;
    }
    bool skipValue() {
        bool ignored = false;
        switch (peek()) {
            case '"': return skipString(ignored);
            case 't': return literal("true");
            case 'f': return literal("false");
            case 'n': return literal("null");
            case '[':
            case '{': return skipContainer();
            default: return skipNumber(ignored);
        }
    }
    // Depth is bounded: the reader checks the nesting of the whole text first.
    bool skipContainer() {
        const bool object = _t[_p] == '{';
        const char close = object ? '}' : ']';
        ++_p;
        if (eat(close)) return true;
        for (;;) {
            if (object) {
                bool plain = false;
                if (peek() != '"' || !skipString(plain) || !eat(':')) return fail(), false;
            }
            if (!skipValue()) return false;
            if (eat(',')) continue;
            if (eat(close)) return true;
            return fail(), false;
        }
    }
    bool skipString(bool& plain) {
        if (_p >= _t.size() || _t[_p] != '"') return fail(), false;
        plain = true;
        bool ascii = true;
        const std::size_t start = ++_p;
        for (; _p < _t.size(); ++_p) {
            const auto c = static_cast<unsigned char>(_t[_p]);
            if (c == '"') break;
            if (c < 0x20) return fail(), false;
            if (c >= 0x80) ascii = false;
            if (c == '\\') {
                plain = false;
                if (++_p >= _t.size()) break;
                const char e = _t[_p];
                if (e == 'u') {
                    for (int i = 0; i < 4; ++i)
                        if (++_p >= _t.size() || !std::isxdigit(static_cast<unsigned char>(_t[_p]))) return fail(), false;
                } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return fail(), false;
                }
            }
        }
        if (_p >= _t.size()) return fail(), false;
        // Escaped strings are decoded (and their UTF-8 checked) by the library.
        if (!ascii && plain && !eng::utf8::valid(_t.substr(start, _p - start))) return fail(), false;
        ++_p;
        return true;
    }
    bool skipNumber(bool& integer) {
        auto digit = [&] { return _p < _t.size() && _t[_p] >= '0' && _t[_p] <= '9'; };
        auto digits = [&] {
            if (!digit()) return false;
            while (digit()) ++_p;
            return true;
        };
        integer = true;
        if (_p < _t.size() && _t[_p] == '-') ++_p;
        if (_p < _t.size() && _t[_p] == '0') ++_p;
        else if (!digits()) return fail(), false;
        if (_p < _t.size() && _t[_p] == '.') {
            integer = false;
            ++_p;
            if (!digits()) return fail(), false;
        }
        if (_p < _t.size() && (_t[_p] == 'e' || _t[_p] == 'E')) {
            integer = false;
            ++_p;
            if (_p < _t.size() && (_t[_p] == '+' || _t[_p] == '-')) ++_p;
            if (!digits()) return fail(), false;
        }
        return true;
    }

    std::string_view _t;
    std::size_t _p = 0;
    bool _failed = false;
};

// One value cut out of the text and read through the tree, as the tree reader reads it.
template <class T>
bool readThroughTree(std::string_view span, T& out, Notes& notes, const std::string& where, Cursor& c) {
    Json j = Json::parse(span.begin(), span.end(), nullptr, false);
    if (j.is_discarded()) return c.fail(), false;
    return fromJson(j, out, notes, where);
}

template <class T>
bool readValue(Cursor& c, T& out, Notes& notes, const std::string& where);

// A member name or map key: its text, decoded by the library when it holds an escape.
inline bool readKey(Cursor& c, std::string_view& key, std::string& decoded) {
    std::string_view span, inner;
    bool plain = false;
    if (c.peek() != '"' || !c.string(span, inner, plain) || !c.eat(':')) return c.fail(), false;
    if (plain) {
        key = inner;
        return true;
    }
    Json j = Json::parse(span.begin(), span.end(), nullptr, false);
    if (!j.is_string()) return c.fail(), false;
    decoded = j.get<std::string>();
    key = decoded;
    return true;
}

// At '{': each member into its field; unknown members are passed over (and named in
// `c.unknown` when it is set). A member named twice
// keeps its last value, as in the tree.
template <class T>
void readRecord(Cursor& c, T& out, Notes& notes, const std::string& where) {
    c.eat('{');
    if (c.eat('}')) return;
    static const T defaults{};
    std::uint64_t seen = 0;
    std::string decoded;
    for (;;) {
        std::string_view key;
        if (!readKey(c, key, decoded)) return;
        bool matched = false;
        std::size_t index = 0;
        std::apply([&](const auto&... f) {
            auto one = [&](const auto& fld) {
                const std::uint64_t bit = std::uint64_t{1} << index++;
                if (matched || key != fld.name) return;
                matched = true;
                if (seen & bit) {
                    auto fresh = defaults.*(fld.member);  // maps copy-construct but do not copy-assign
                    out.*(fld.member) = std::move(fresh);
                }
                seen |= bit;
                readValue(c, out.*(fld.member), notes, where + "." + fld.name);
            };
            (one(f), ...);
        }, T::recordFields());
        std::string_view ignored;
        if (!matched) {
            const std::string name(key);  // `key` may point into `decoded`, which the next key reuses
            if (!c.skip(ignored)) return;
            if (c.unknown)
                c.unknown->push_back(where + "." + name + ": a member this record does not know (" +
                                     std::to_string(ignored.size()) + " bytes); dropped");
        }
        if (c.failed()) return;
        if (c.eat(',')) continue;
        if (!c.eat('}')) c.fail();
        return;
    }
}

// At '[': calls `element(i)` for each element, which reads it.
template <class F>
void readElements(Cursor& c, F&& element) {
    c.eat('[');
    if (c.eat(']')) return;
    for (std::size_t i = 0;; ++i) {
        element(i);
        if (c.failed()) return;
        if (c.eat(',')) continue;
        if (!c.eat(']')) c.fail();
        return;
    }
}

// Reads the value at the cursor into `out`; true when it took the value (false with a note when
// it kept its default). A syntax error leaves the cursor failed.
template <class T>
bool readValue(Cursor& c, T& out, Notes& notes, const std::string& where) {
    const char first = c.peek();
    std::string_view span;
    if constexpr (IsOptional<T>::value) {
        if (first == 'n') {
            if (!c.null()) return false;
            out.reset();
            return true;
        }
        typename T::value_type v{};
        if (!readValue(c, v, notes, where)) return false;
        out = std::move(v);
        return true;
    } else if constexpr (Record<T>) {
        if (first != '{') return c.skip(span) && readThroughTree(span, out, notes, where, c);
        readRecord(c, out, notes, where);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (first != 't' && first != 'f') return c.skip(span) && readThroughTree(span, out, notes, where, c);
        return c.boolean(out);
    } else if constexpr (std::is_integral_v<T>) {
        if (first != '-' && !(first >= '0' && first <= '9')) return c.skip(span) && readThroughTree(span, out, notes, where, c);
        bool integer = false;
        if (!c.number(span, integer)) return false;
        std::int64_t v = 0;
        // Short integers in range are taken here; anything else is the tree's to refuse or note.
        if (integer && span.size() <= 18 && std::from_chars(span.data(), span.data() + span.size(), v).ec == std::errc() &&
            v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
            (v < 0 || static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))) {
            out = static_cast<T>(v);
            return true;
        }
        return readThroughTree(span, out, notes, where, c);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (first != '"') return c.skip(span) && readThroughTree(span, out, notes, where, c);
        std::string_view inner;
        bool plain = false;
        if (!c.string(span, inner, plain)) return false;
        if (!plain) return readThroughTree(span, out, notes, where, c);
        out.assign(inner);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (first != '[') return c.skip(span) && readThroughTree(span, out, notes, where, c);
        T v;
        v.reserve(c.countElements());
        readElements(c, [&](std::size_t i) {
            typename T::value_type e{};
            readValue(c, e, notes, where + "[" + std::to_string(i) + "]");
            v.push_back(std::move(e));
        });
        if (c.failed()) return false;
        out = std::move(v);
        return true;
    } else if constexpr (IsArray<T>::value) {
        if (first != '[') return c.skip(span) && readThroughTree(span, out, notes, where, c);
        // A fixed-size array takes the elements it has room for; the rest keep their defaults.
        const std::size_t n = c.countElements();
        if (n != out.size()) notes.push_back(where + ": expected " + std::to_string(out.size()) + " elements, found " + std::to_string(n));
        readElements(c, [&](std::size_t i) {
            if (i < out.size()) {
                readValue(c, out[i], notes, where + "[" + std::to_string(i) + "]");
            } else {
                std::string_view ignored;
                c.skip(ignored);
            }
        });
        return !c.failed();
    } else if constexpr (IsDict<T>::value) {
        if (first != '{') return c.skip(span) && readThroughTree(span, out, notes, where, c);
        T m;
        c.eat('{');
        if (!c.eat('}')) {
            std::string decoded;
            for (;;) {
                std::string_view key;
                if (!readKey(c, key, decoded)) return false;
                typename T::mapped_type v{};
                const std::string name(key);
                readValue(c, v, notes, where + "." + name);
                if (c.failed()) return false;
                m[name] = std::move(v);
                if (c.eat(',')) continue;
                if (!c.eat('}')) return c.fail(), false;
                break;
            }
        }
        out = std::move(m);
        return true;
    } else {
        // Fractions and dates: rare in records, read as the tree reads them.
        return c.skip(span) && readThroughTree(span, out, notes, where, c);
    }
}

}  // namespace rec::detail
