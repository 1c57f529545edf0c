#pragma once
// The game's one handling of UTF-8 text: checking it, reading it as characters, writing
// characters back, and measuring it in UTF-16 units (the unit in which the content's length
// rules were written: a character beyond the BMP, an emoji, counts two).
//
// A byte that starts no well-formed sequence (a cut sequence, an overlong form, a surrogate, a
// value past U+10FFFF) reads as one U+FFFD, so damaged text still shows and measures.
#include <string>
#include <string_view>

namespace eng::utf8 {

// True when `text` is well-formed UTF-8.
bool valid(std::string_view text);
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);
// UTF-16 units of the text.
int utf16Length(std::string_view text);
// The longest start of the text, ending between characters, of at most `units` UTF-16 units.
std::string utf16Prefix(std::string_view text, int units);

}  // namespace eng::utf8
