#include <gtest/gtest.h>

#include <string>

#include "engine/core/Utf8.h"

namespace {

using namespace eng;

TEST(Utf8, RefusesEveryMalformedForm) {
    const std::string good[] = {"", "plain", "宫廷", "\xc2\x80", "\xdf\xbf", "\xe0\xa0\x80", "\xed\x9f\xbf",
                                "\xef\xbf\xbf", "\xf0\x90\x80\x80", "\xf4\x8f\xbf\xbf", std::string("a\0b", 3)};
    for (const auto& s : good) EXPECT_TRUE(utf8::valid(s)) << s;
    // A lone continuation, overlong forms, a surrogate, past U+10FFFF, a cut sequence, a byte
    // that never starts one.
    const std::string bad[] = {"\x80", "ok\xc0\x80", "\xc1\xbf", "\xe0\x9f\xbf", "\xed\xa0\x80",
                               "\xf4\x90\x80\x80", "\xf5\x80\x80\x80", "\xe4\xb8", "\xff", "中\xe4"};
    for (const auto& s : bad) EXPECT_FALSE(utf8::valid(s)) << s;
}

TEST(Utf8, EachBadByteReadsAsOneReplacementCharacter) {
    const std::string bad = std::string("a") + "\xE4\xBD" + "b" + "\xC0\xAF";  // cut sequence, overlong slash
    EXPECT_EQ(utf8::decode(bad), (std::u32string{U'a', 0xFFFD, 0xFFFD, U'b', 0xFFFD, 0xFFFD}));
    EXPECT_EQ(utf8::decode(utf8::encode(U"宫a😀")), U"宫a😀");
    EXPECT_EQ(utf8::encode(U"宫a😀"), "宫a😀");
}

// A character beyond the BMP counts two units, and a prefix never cuts one: when the next
// character does not fit whole, the prefix stops before it.
TEST(Utf8, MeasuresAndCutsInUtf16Units) {
    const struct {
        std::string text;
        int length;
        int units;
        std::string prefix;
    } cases[] = {
        {"", 0, 3, ""},
        {"a😀宫", 4, 1, "a"},
        {"a😀宫", 4, 2, "a"},
        {"a😀宫", 4, 3, "a😀"},
        {"a😀宫", 4, 9, "a😀宫"},
        {"宫廷", 2, 0, ""},
        {"宫廷", 2, -1, ""},
        {"\xE4\xBD" "b", 3, 2, "\xE4\xBD"},  // damaged bytes count one each and are kept as they are
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8::utf16Length(c.text), c.length) << c.text;
        EXPECT_EQ(utf8::utf16Prefix(c.text, c.units), c.prefix) << c.text << " in " << c.units;
    }
}

}  // namespace
