#pragma once
// The record mapper: save records and content records are plain structs whose field list is
// declared once, in declaration order, with PALACE_RECORD_FIELDS. One generic pair of functions
// reads and writes any such record as ordered JSON:
//   - members are written in declaration order, named as the fields;
//   - reading keeps the struct's default for a missing member, skips unknown members, and keeps
//     the default (with a note naming the member and the value) for a member of the wrong JSON
//     type or a number outside the member's range, which is refused, never converted;
//   - nested records, std::vector, std::array, std::optional (null), string-keyed ordered maps
//     and RecordDateTime ("MM/dd/yyyy HH:mm:ss") are supported.
//
//   struct MapData {
//       bool isEquip = false; int type = 0; bool isGet = false;
//       PALACE_RECORD_FIELDS(MapData, isEquip, type, isGet)
//   };
#include "engine/core/JsonDepth.h"
#include "engine/core/Utf8.h"
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace rec {

using Json = nlohmann::ordered_json;

// String-keyed map that keeps the order in which keys were added (as the stored text does).
template <class V>
using Dict = nlohmann::ordered_map<std::string, V>;

// A local calendar date and time, stored as "MM/dd/yyyy HH:mm:ss". The default is the zero date.
struct RecordDateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    std::string format() const {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", month, day, year, hour, minute, second);
        return buf;
    }
    static std::optional<RecordDateTime> parse(const std::string& s) {
        RecordDateTime t;
        char tail = 0;
        if (std::sscanf(s.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &t.month, &t.day, &t.year, &t.hour, &t.minute, &t.second, &tail) != 6)
            return std::nullopt;
        if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.year < 1 || t.hour < 0 || t.hour > 23 ||
            t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
            return std::nullopt;
        return t;
    }
    bool operator==(const RecordDateTime&) const = default;
};

// Problems met while reading: one short line per member that kept its default.
using Notes = std::vector<std::string>;

template <class C, class M>
struct Field {
    const char* name;
    M C::*member;
};
template <class C, class M>
constexpr Field<C, M> field(const char* name, M C::*member) { return {name, member}; }

template <class T>
concept Record = requires { T::recordFields(); };

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsArray : std::false_type {};
template <class T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsDict : std::false_type {};
template <class V> struct IsDict<Dict<V>> : std::true_type {};

template <class T> Json toJson(const T& v);
template <class T> bool fromJson(const Json& j, T& out, Notes& notes, const std::string& where);

namespace detail {

// The value as the note shows it: short, whatever its size (a damaged record may hold 20 MB).
inline std::string preview(const Json& j) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s.size() > 24) return "a text of " + std::to_string(s.size()) + " bytes";
    } else if (j.is_array() || j.is_object()) {
        return std::string(j.is_array() ? "an array" : "an object") + " of " + std::to_string(j.size());
    }
    std::string d = j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return d.size() > 40 ? d.substr(0, 40) + "..." : d;
}

inline void note(Notes& notes, const std::string& where, const char* expected, const Json& j) {
    notes.push_back(where + ": expected " + expected + ", found " + j.type_name() + " " + preview(j) + "; default kept");
}

template <class I>
bool readInteger(const Json& j, I& out, Notes& notes, const std::string& where) {
    if (j.is_number_integer()) {
        // Compare in the widest types so that an out-of-range number is refused, not wrapped.
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())) { out = static_cast<I>(u); return true; }
        } else {
            auto s = j.get<std::int64_t>();
            if (s >= static_cast<std::int64_t>(std::numeric_limits<I>::min()) && s <= static_cast<std::int64_t>(std::numeric_limits<I>::max())) {
                out = static_cast<I>(s);
                return true;
            }
        }
        notes.push_back(where + ": number " + j.dump() + " out of range " + std::to_string(std::numeric_limits<I>::min()) + ".." +
                        std::to_string(std::numeric_limits<I>::max()) + "; default kept");
        return false;
    }
    note(notes, where, "an integer", j);
    return false;
}

}  // namespace detail

template <class T>
Json toJson(const T& v) {
    if constexpr (Record<T>) {
        Json j = Json::object();
        std::apply([&](const auto&... f) { ((j[f.name] = toJson(v.*(f.member))), ...); }, T::recordFields());
        return j;
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Json(v);
    } else if constexpr (std::is_same_v<T, RecordDateTime>) {
        return Json(v.format());
    } else if constexpr (IsOptional<T>::value) {
        return v ? toJson(*v) : Json(nullptr);
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(toJson(e));
        return a;
    } else if constexpr (IsDict<T>::value) {
        Json o = Json::object();
        for (const auto& [k, e] : v) o[k] = toJson(e);
        return o;
    } else {
        static_assert(sizeof(T) == 0, "type not supported by the record mapper");
    }
}

// Reads `j` into `out`. On a type mismatch `out` keeps its value, a note is added and false is
// returned. A JSON null keeps the default silently (the stored text may hold nulls for empty values).
template <class T>
bool fromJson(const Json& j, T& out, Notes& notes, const std::string& where) {
    if constexpr (IsOptional<T>::value) {
        if (j.is_null()) { out.reset(); return true; }
        typename T::value_type v{};
        if (!fromJson(j, v, notes, where)) return false;
        out = std::move(v);
        return true;
    } else {
        if (j.is_null()) return true;
        if constexpr (Record<T>) {
            if (!j.is_object()) { detail::note(notes, where, "an object", j); return false; }
            std::apply([&](const auto&... f) {
                ((j.contains(f.name) ? (void)fromJson(j[f.name], out.*(f.member), notes, where + "." + f.name) : (void)0), ...);
            }, T::recordFields());
            return true;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) { detail::note(notes, where, "true or false", j); return false; }
            out = j.get<bool>();
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            return detail::readInteger(j, out, notes, where);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) { detail::note(notes, where, "a number", j); return false; }
            // Checked before converting: a double beyond the member's range has no value in it.
            const double d = j.get<double>();
            if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max()))) {
                notes.push_back(where + ": number " + j.dump() + " out of range; default kept");
                return false;
            }
            out = static_cast<T>(d);
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) { detail::note(notes, where, "a string", j); return false; }
            out = j.get<std::string>();
            return true;
        } else if constexpr (std::is_same_v<T, RecordDateTime>) {
            auto t = j.is_string() ? RecordDateTime::parse(j.get<std::string>()) : std::nullopt;
            if (!t) { detail::note(notes, where, "a date \"MM/dd/yyyy HH:mm:ss\"", j); return false; }
            out = *t;
            return true;
        } else if constexpr (IsVector<T>::value) {
            if (!j.is_array()) { detail::note(notes, where, "an array", j); return false; }
            T v;
            v.reserve(j.size());
            for (std::size_t i = 0; i < j.size(); ++i) {
                typename T::value_type e{};
                fromJson(j[i], e, notes, where + "[" + std::to_string(i) + "]");
                v.push_back(std::move(e));
            }
            out = std::move(v);
            return true;
        } else if constexpr (IsArray<T>::value) {
            if (!j.is_array()) { detail::note(notes, where, "an array", j); return false; }
            // A fixed-size array takes the elements it has room for; the rest keep their defaults.
            if (j.size() != out.size())
                notes.push_back(where + ": expected " + std::to_string(out.size()) + " elements, found " + std::to_string(j.size()));
            for (std::size_t i = 0; i < j.size() && i < out.size(); ++i)
                fromJson(j[i], out[i], notes, where + "[" + std::to_string(i) + "]");
            return true;
        } else if constexpr (IsDict<T>::value) {
            if (!j.is_object()) { detail::note(notes, where, "an object", j); return false; }
            T m;
            for (const auto& [k, e] : j.items()) {
                typename T::mapped_type v{};
                fromJson(e, v, notes, where + "." + k);
                m[k] = std::move(v);
            }
            out = std::move(m);
            return true;
        } else {
            static_assert(sizeof(T) == 0, "type not supported by the record mapper");
        }
    }
}

}  // namespace rec

#include "framework/records/RecordReader.h"

namespace rec {

namespace detail {

// Appends to a string through a raw cursor: the room is made once per piece, not per byte.
// The string holds `size()` bytes of text once `finish()` has run.
class TextOut {
public:
    // Writes over whatever `s` holds; only room beyond its current size is cleared first.
    explicit TextOut(std::string& s) : _s(s) { _s.resize(_s.capacity() > 256 ? _s.capacity() : 256); }
    char* room(std::size_t n) {
        if (_s.size() - _n < n) _s.resize(_s.size() * 2 > _n + n ? _s.size() * 2 : _n + n);
        return _s.data() + _n;
    }
    void advance(char* end) { _n = static_cast<std::size_t>(end - _s.data()); }
    void put(char c) { *room(1) = c; ++_n; }
    void put(std::string_view v) {
        std::memcpy(room(v.size()), v.data(), v.size());
        _n += v.size();
    }
    void finish() { _s.resize(_n); }

private:
    std::string& _s;
    std::size_t _n = 0;
};

// A JSON string as the library writes it (no ASCII-only escaping): quote, backslash and the
// control characters below 0x20 escaped, everything else copied as it is.
inline void writeString(TextOut& out, std::string_view s) {
    std::size_t i = 0;
    for (; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
    }
    if (i == s.size()) {  // the common case: plain ASCII text
        char* p = out.room(s.size() + 2);
        *p++ = '"';
        std::memcpy(p, s.data(), s.size());
        p += s.size();
        *p++ = '"';
        out.advance(p);
        return;
    }
    if (!eng::utf8::valid(s.substr(i))) {
        // Let the library report the bad byte exactly as the tree writer always has.
        out.put(Json(std::string(s)).dump());
        return;
    }
    static constexpr char hex[] = "0123456789abcdef";
    char* p = out.room(s.size() * 6 + 2);
    *p++ = '"';
    std::memcpy(p, s.data(), i);
    p += i;
    for (; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\') { *p++ = static_cast<char>(c); continue; }
        *p++ = '\\';
        switch (c) {
            case '"': *p++ = '"'; break;
            case '\\': *p++ = '\\'; break;
            case '\b': *p++ = 'b'; break;
            case '\f': *p++ = 'f'; break;
            case '\n': *p++ = 'n'; break;
            case '\r': *p++ = 'r'; break;
            case '\t': *p++ = 't'; break;
            default:
                *p++ = 'u';
                *p++ = '0';
                *p++ = '0';
                *p++ = hex[c >> 4];
                *p++ = hex[c & 15];
        }
    }
    *p++ = '"';
    out.advance(p);
}

template <class I>
void writeInteger(TextOut& out, I v) {
    char* p = out.room(24);
    out.advance(std::to_chars(p, p + 24, v).ptr);
}

// The text before each member of a record: `{"first":`, then `,"next":` for the others.
template <class T>
std::vector<std::string> memberHeads() {
    std::vector<std::string> heads;
    std::apply([&](const auto&... f) {
        (([&] {
            std::string h;
            TextOut o(h);
            o.put(heads.empty() ? '{' : ',');
            writeString(o, f.name);
            o.put(':');
            o.finish();
            heads.push_back(std::move(h));
        }()),
         ...);
    }, T::recordFields());
    return heads;
}

// Appends `v` as compact JSON text, the same bytes as toJson(v).dump() without building the tree.
template <class T>
void writeJson(TextOut& out, const T& v) {
    if constexpr (Record<T>) {
        static const std::vector<std::string> heads = memberHeads<T>();
        std::size_t k = 0;
        std::apply([&](const auto&... f) { ((out.put(heads[k++]), writeJson(out, v.*(f.member))), ...); }, T::recordFields());
        out.put('}');
    } else if constexpr (std::is_same_v<T, bool>) {
        out.put(v ? std::string_view("true") : std::string_view("false"));
    } else if constexpr (std::is_integral_v<T>) {
        writeInteger(out, v);
    } else if constexpr (std::is_floating_point_v<T>) {
        // Rare in records: the library's own shortest round-trip form (and null for NaN and infinity).
        out.put(Json(v).dump());
    } else if constexpr (std::is_same_v<T, std::string>) {
        writeString(out, v);
    } else if constexpr (std::is_same_v<T, RecordDateTime>) {
        writeString(out, v.format());
    } else if constexpr (IsOptional<T>::value) {
        if (v) writeJson(out, *v);
        else out.put("null");
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        out.put('[');
        bool first = true;
        for (const auto& e : v) {
            if (!first) out.put(',');
            first = false;
            writeJson(out, e);
        }
        out.put(']');
    } else if constexpr (IsDict<T>::value) {
        out.put('{');
        bool first = true;
        for (const auto& [k, e] : v) {
            if (!first) out.put(',');
            first = false;
            writeString(out, k);
            out.put(':');
            writeJson(out, e);
        }
        out.put('}');
    } else {
        static_assert(sizeof(T) == 0, "type not supported by the record mapper");
    }
}

}  // namespace detail

// Whole-text helpers. The compact form is written straight from the field lists; an indented
// form goes through the JSON tree. `writeTextTo` replaces the contents of `out` and keeps its
// capacity, for callers that save the same record again and again.
template <class T>
void writeTextTo(std::string& out, const T& v) {
    detail::TextOut o(out);
    detail::writeJson(o, v);
    o.finish();
}

template <class T>
std::string writeText(const T& v, int indent = -1) {
    if (indent >= 0) return toJson(v).dump(indent);
    std::string out;
    writeTextTo(out, v);
    return out;
}

// `readText` returns false (and leaves `out` alone) when the text is not JSON at all; mistyped
// members only add notes. The text is read straight into the fields (RecordReader.h), with the
// same results as `fromJson` on the parsed tree.
// With `unknown`, each member a record does not know is named there too.
template <class T>
bool readText(const std::string& text, T& out, Notes& notes, std::string* error = nullptr, Notes* unknown = nullptr) {
    std::string tooDeep;
    if (!eng::jsonDepthWithin(text, eng::kMaxJsonDepth, &tooDeep)) {
        if (error) *error = "not a record: " + tooDeep;
        return false;
    }
    detail::Cursor c(text);
    Notes strangers;
    c.unknown = unknown ? &strangers : nullptr;
    if constexpr (Record<T>) {
        if (c.peek() != '{') {
            // Not an object: the tree tells whether it is JSON at all, and what it is instead.
            Json j = Json::parse(text, nullptr, false);
            if (error) *error = j.is_discarded() ? "not valid JSON" : std::string("expected a JSON object, found ") + j.type_name();
            return false;
        }
    }
    T v{};
    Notes found;
    detail::readValue(c, v, found, "$");
    if (c.failed() || !c.atEnd()) {
        if (error) *error = "not valid JSON";
        return false;
    }
    notes.insert(notes.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    if (unknown) unknown->insert(unknown->end(), std::make_move_iterator(strangers.begin()), std::make_move_iterator(strangers.end()));
    out = std::move(v);
    return true;
}

}  // namespace rec

// Field list of a record, in declaration order. Use inside the struct, after its fields.
#define PALACE_RF_1(C, f) ::rec::field(#f, &C::f)
#define PALACE_RF_EXPAND(x) x
#define PALACE_RF_N(_1,_2,_3,_4,_5,_6,_7,_8,_9,_10,_11,_12,_13,_14,_15,_16,_17,_18,_19,_20,_21,_22,_23,_24,_25,_26,_27,_28,_29,_30,N,...) N
#define PALACE_RF_COUNT(...) PALACE_RF_EXPAND(PALACE_RF_N(__VA_ARGS__,30,29,28,27,26,25,24,23,22,21,20,19,18,17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1))
#define PALACE_RF_CAT2(a, b) a##b
#define PALACE_RF_CAT(a, b) PALACE_RF_CAT2(a, b)
#define PALACE_RF_L1(C, a) PALACE_RF_1(C, a)
#define PALACE_RF_L2(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L1(C, __VA_ARGS__))
#define PALACE_RF_L3(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L2(C, __VA_ARGS__))
#define PALACE_RF_L4(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L3(C, __VA_ARGS__))
#define PALACE_RF_L5(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L4(C, __VA_ARGS__))
#define PALACE_RF_L6(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L5(C, __VA_ARGS__))
#define PALACE_RF_L7(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L6(C, __VA_ARGS__))
#define PALACE_RF_L8(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L7(C, __VA_ARGS__))
#define PALACE_RF_L9(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L8(C, __VA_ARGS__))
#define PALACE_RF_L10(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L9(C, __VA_ARGS__))
#define PALACE_RF_L11(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L10(C, __VA_ARGS__))
#define PALACE_RF_L12(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L11(C, __VA_ARGS__))
#define PALACE_RF_L13(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L12(C, __VA_ARGS__))
#define PALACE_RF_L14(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L13(C, __VA_ARGS__))
#define PALACE_RF_L15(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L14(C, __VA_ARGS__))
#define PALACE_RF_L16(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L15(C, __VA_ARGS__))
#define PALACE_RF_L17(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L16(C, __VA_ARGS__))
#define PALACE_RF_L18(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L17(C, __VA_ARGS__))
#define PALACE_RF_L19(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L18(C, __VA_ARGS__))
#define PALACE_RF_L20(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L19(C, __VA_ARGS__))
#define PALACE_RF_L21(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L20(C, __VA_ARGS__))
#define PALACE_RF_L22(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L21(C, __VA_ARGS__))
#define PALACE_RF_L23(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L22(C, __VA_ARGS__))
#define PALACE_RF_L24(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L23(C, __VA_ARGS__))
#define PALACE_RF_L25(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L24(C, __VA_ARGS__))
#define PALACE_RF_L26(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L25(C, __VA_ARGS__))
#define PALACE_RF_L27(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L26(C, __VA_ARGS__))
#define PALACE_RF_L28(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L27(C, __VA_ARGS__))
#define PALACE_RF_L29(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L28(C, __VA_ARGS__))
#define PALACE_RF_L30(C, a, ...) PALACE_RF_1(C, a), PALACE_RF_EXPAND(PALACE_RF_L29(C, __VA_ARGS__))

#define PALACE_RECORD_FIELDS(C, ...) \
    static auto recordFields() { \
        return std::make_tuple(PALACE_RF_EXPAND(PALACE_RF_CAT(PALACE_RF_L, PALACE_RF_COUNT(__VA_ARGS__))(C, __VA_ARGS__))); \
    }
