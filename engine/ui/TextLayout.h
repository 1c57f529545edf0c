#pragma once
// Line breaking for labels: greedy fill to a width with the rules of Chinese typesetting (a line
// never starts with closing punctuation nor ends with opening punctuation), Latin words kept
// whole unless longer than a line, and explicit "\n" breaks. It measures through a callback, so
// it works without a renderer or a font (tests use fixed widths).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct TextLine {
    std::string text;  // UTF-8, without the trailing blanks dropped at a wrap
    float width = 0;   // sum of the advances of its characters
};

class TextLayout {
public:
    using Advance = std::function<float(char32_t)>;

    // Breaks `utf8` into lines no wider than `maxWidth` (<= 0: only explicit breaks). A single
    // character wider than the line, or punctuation that cannot move, overflows instead.
    // Empty text gives no lines; invalid UTF-8 bytes become U+FFFD.
    static std::vector<TextLine> breakLines(std::string_view utf8, float maxWidth, const Advance& advance);

    static bool isClosingPunct(char32_t c);
    static bool isOpeningPunct(char32_t c);
};

}  // namespace eng
