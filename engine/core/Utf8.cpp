/*
 * Decoding, UTF-16 measuring and prefix cutting all run on one walk over the characters, so they
 * agree on where a damaged byte becomes U+FFFD.
 */
#include "engine/core/Utf8.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace eng::utf8 {
namespace {

// Calls `each(character, bytesReadSoFar)` for every character of `text`, in order.
template <class F>
void forEachCharacter(std::string_view text, F each) {
    auto at = text.begin();
    const auto end = text.end();
    while (at != end) {
        // Everything before `bad` is well-formed, which the unchecked reader relies on. After it,
        // one byte is spent on U+FFFD and the search starts again.
        const auto bad = ::utf8::find_invalid(at, end);
        while (at != bad) {
            const char32_t c = ::utf8::unchecked::next(at);
            each(c, static_cast<std::size_t>(at - text.begin()));
        }
        if (bad == end) break;
        ++at;
        each(U'\uFFFD', static_cast<std::size_t>(at - text.begin()));
    }
}

int unitsOf(char32_t c) { return c >= 0x10000 ? 2 : 1; }

}  // namespace

bool valid(std::string_view text) { return ::utf8::is_valid(text.begin(), text.end()); }

std::u32string decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    forEachCharacter(text, [&](char32_t c, std::size_t) { out.push_back(c); });
    return out;
}

// The checked conversion throws on a surrogate or a value past U+10FFFF.
std::string encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    ::utf8::utf32to8(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

int utf16Length(std::string_view text) {
    int n = 0;
    forEachCharacter(text, [&](char32_t c, std::size_t) { n += unitsOf(c); });
    return n;
}

std::string utf16Prefix(std::string_view text, int units) {
    int n = 0;
    std::size_t bytes = 0;
    bool full = false;
    forEachCharacter(text, [&](char32_t c, std::size_t end) {
        // Once a character does not fit, `full` also shuts out narrower ones after it: with 2
        // units, "a", an emoji, "b" gives "a", although "b" alone would still fit.
        if (full || n + unitsOf(c) > units) {
            full = true;
            return;
        }
        n += unitsOf(c);
        bytes = end;
    });
    return std::string(text.substr(0, bytes));
}

}  // namespace eng::utf8
