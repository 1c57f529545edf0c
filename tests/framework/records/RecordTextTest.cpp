// The compact record text is written straight from the field lists. It must be the very bytes
// the JSON tree writes (stores made by earlier builds hold that text), and read back through
// the tree reader to an equal record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "framework/records/RecordFields.h"

namespace {

// The defaulted comparison lets Branch and Everything compare whole, through their vectors,
// dictionaries and optionals.
struct Leaf {
    std::string text;
    std::int64_t big = 0;
    std::optional<int> maybe;
    bool operator==(const Leaf&) const = default;
    PALACE_RECORD_FIELDS(Leaf, text, big, maybe)
};

struct Branch {
    int id = 0;
    std::vector<Leaf> leaves;
    rec::Dict<Leaf> byName;
    std::optional<Leaf> spare;
    bool operator==(const Branch&) const = default;
    PALACE_RECORD_FIELDS(Branch, id, leaves, byName, spare)
};

struct Everything {
    int negative = 0;
    std::int64_t min64 = 0;
    std::uint64_t max64 = 0;
    unsigned short small = 0;
    bool yes = false, no = true;
    double ratio = 0;
    float scale = 0;
    std::string chinese;
    rec::RecordDateTime when;
    std::vector<int> empty;
    std::array<bool, 3> flags{};
    rec::Dict<bool> signs;
    rec::Dict<int> none;
    std::vector<std::vector<std::string>> grid;
    std::optional<std::string> absent;
    Branch branch;
    bool operator==(const Everything&) const = default;
    PALACE_RECORD_FIELDS(Everything, negative, min64, max64, small, yes, no, ratio, scale, chinese, when, empty, flags,
                         signs, none, grid, absent, branch)
};

// Fills the members with values that are easy to write wrongly: integers at the ends of their
// ranges, an empty and a filled container, an absent optional. 0.3f differs from the double 0.3,
// so its digits show the width it was printed at.
Everything fixture() {
    Everything e;
    e.negative = -123456;
    e.min64 = std::numeric_limits<std::int64_t>::min();
    e.max64 = std::numeric_limits<std::uint64_t>::max();
    e.small = 65535;
    e.yes = true;
    e.no = false;
    e.ratio = -0.1;
    e.scale = 0.3f;
    // Mixes characters with a short escape, control bytes that need the hex form, and bytes that
    // may stand as they are. The slash after 7f also ends that hex escape; a hex digit there would
    // be taken into it.
    e.chinese = "娘娘说：\"本宫\\乏了\"\n\t退下吧\r\b\f\x01\x1f\x7f/😀";
    e.when = rec::RecordDateTime{2024, 3, 7, 18, 5, 9};
    e.flags = {true, false, true};
    e.signs["1"] = true;
    e.signs["键\"名"] = false;
    e.grid = {{}, {"a", ""}, {"御花园"}};
    e.branch.id = 7;
    e.branch.leaves = {Leaf{"第一句", 9007199254740993LL, 3}, Leaf{"", -1, std::nullopt}};
    e.branch.byName["华贵妃"] = Leaf{"赏", 42, -5};
    // sizeof counts the closing NUL as well, hence the - 1. Without a length the string would stop
    // at the NUL in its middle.
    e.branch.spare = Leaf{std::string("备\0用", sizeof "备\0用" - 1), 0, 0};
    return e;
}

TEST(RecordText, EqualsTheTreeWritersBytesAndReadsBackEqual) {
    const Everything e = fixture();
    const std::string text = rec::writeText(e);
    EXPECT_EQ(text, rec::toJson(e).dump());

    Everything back;
    rec::Notes notes;
    std::string error;
    ASSERT_TRUE(rec::readText(text, back, notes, &error)) << error;
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(notes.empty()) << notes.front();
    EXPECT_EQ(back, e);
}

// Pinned bytes: member order, escapes in lower-case hex, the date form and nulls, whatever the
// tree writer may one day do.
TEST(RecordText, SmallRecordHasTheExpectedBytes) {
    // 1LL << 40 is 1099511627776, too wide for 32 bits. Empty optionals are written as null rather
    // than left out, both in a leaf and for spare.
    Branch b;
    b.id = -3;
    b.leaves = {Leaf{"说\"好\"\n\x02", 1LL << 40, std::nullopt}};
    b.byName["甲"] = Leaf{};
    EXPECT_EQ(rec::writeText(b),
              "{\"id\":-3,\"leaves\":[{\"text\":\"说\\\"好\\\"\\n\\u0002\",\"big\":1099511627776,\"maybe\":null}],"
              "\"byName\":{\"甲\":{\"text\":\"\",\"big\":0,\"maybe\":null}},\"spare\":null}");
    struct Dated {
        rec::RecordDateTime at;
        PALACE_RECORD_FIELDS(Dated, at)
    };
    // The initializer runs from year to second, while the text puts the month first.
    EXPECT_EQ(rec::writeText(Dated{{1999, 12, 31, 23, 59, 58}}), "{\"at\":\"12/31/1999 23:59:58\"}");
}

// With a single field the text is the string inside a fixed frame, so a difference points at the
// escaping.
struct Text {
    std::string s;
    PALACE_RECORD_FIELDS(Text, s)
};
struct Number {
    double d = 0;
    PALACE_RECORD_FIELDS(Number, d)
};

TEST(RecordText, EveryByteAndUtf8FormMatchesTheTreeWriter) {
    std::string all;
    for (int c = 1; c < 0x80; ++c) all.push_back(static_cast<char>(c));
    // Zero is missing from the run of ASCII bytes and comes in the case of length 5. The
    // multi-byte cases are the first and last code points of each UTF-8 length, such as U+0080 and
    // U+07FF for two bytes, and U+D7FF and U+E000 on either side of the surrogates.
    const std::vector<std::string> cases = {
        "", all, std::string("\0mid\0", 5), "\xc2\x80", "\xdf\xbf", "\xe0\xa0\x80", "\xed\x9f\xbf", "\xee\x80\x80",
        "\xef\xbf\xbf", "\xf0\x90\x80\x80", "\xf4\x8f\xbf\xbf", "plain ascii only", "尾巴\\", "\"",
    };
    for (const auto& s : cases) EXPECT_EQ(rec::writeText(Text{s}), rec::toJson(Text{s}).dump()) << s;
}

TEST(RecordText, BadUtf8IsRefusedLikeTheTreeWriter) {
    // In turn: a lone continuation byte, three overlong forms, a surrogate, two values above
    // U+10FFFF, a character cut short, a byte UTF-8 does not use, and a lead byte at the very end.
    const std::vector<std::string> bad = {"\x80", "ok\xc0\x80", "\xc1\xbf", "\xe0\x9f\xbf", "\xed\xa0\x80",
                                          "\xf4\x90\x80\x80", "\xf5\x80\x80\x80", "\xe4\xb8", "\xff", "中\xe4"};
    for (const auto& s : bad) {
        EXPECT_THROW(rec::toJson(Text{s}).dump(), nlohmann::json::type_error) << "tree writer accepted it";
        EXPECT_THROW(rec::writeText(Text{s}), nlohmann::json::type_error) << "new writer accepted it";
    }
}

TEST(RecordText, NumbersUseTheLibrarysForms) {
    // JSON has no form for NaN or infinity. The check after the loop pins null for NaN, so both
    // writers changing together would still be noticed.
    const std::vector<double> cases = {0.0, -0.0, 1.0, 0.1, 1e21, 1e-7, 123456789.125, -2.5e-300,
                                       std::numeric_limits<double>::max(), std::numeric_limits<double>::quiet_NaN(),
                                       std::numeric_limits<double>::infinity()};
    for (double d : cases) EXPECT_EQ(rec::writeText(Number{d}), rec::toJson(Number{d}).dump()) << d;
    EXPECT_EQ(rec::writeText(Number{std::nan("")}), "{\"d\":null}");
}

// A buffer reused from a longer save holds exactly the new text, and grows for a longer one.
TEST(RecordText, ReusedBufferHoldsOnlyTheNewText) {
    std::string buf;
    rec::writeTextTo(buf, Text{std::string(5000, 'x')});
    // The frame around the value, braces, key, colon and quotes, takes 8 bytes.
    EXPECT_EQ(buf.size(), 5000u + 8u);
    rec::writeTextTo(buf, Text{"短"});
    EXPECT_EQ(buf, "{\"s\":\"短\"}");
    const Everything e = fixture();
    rec::writeTextTo(buf, e);
    EXPECT_EQ(buf, rec::toJson(e).dump());
}

TEST(RecordText, IndentedTextStillComesFromTheTree) {
    const Everything e = fixture();
    EXPECT_EQ(rec::writeText(e, 2), rec::toJson(e).dump(2));
}

}  // namespace
