// Records are read straight from their text, without the JSON tree. Whatever the text (a record
// of this build, an older one, a damaged or hostile one), the result must be the tree reader's:
// the same values, the same notes, the same refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/records/RecordFields.h"

namespace {

struct Line {
    int Index = 0;
    int Choose = -1;
    std::string RoleTime;
    bool isPlay = false;
    std::optional<int> hint;
    PALACE_RECORD_FIELDS(Line, Index, Choose, RoleTime, isPlay, hint)
};

// Brings together the kinds of member the two readers must agree on. It has no operator==, so
// results are compared through their written text, and a new member needs a place in the field
// list to take part.
struct Talk {
    int id = 0;
    std::uint16_t small = 0;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    double ratio = 0;
    rec::RecordDateTime when;
    std::vector<Line> lines;
    std::array<bool, 2> flags{};
    rec::Dict<int> counts;
    std::vector<std::vector<std::string>> grid;
    std::optional<Line> spare;
    std::string name = "none";
    PALACE_RECORD_FIELDS(Talk, id, small, big, huge, ratio, when, lines, flags, counts, grid, spare, name)
};

// What readText did before it read straight from the text: the whole tree, then the fields.
bool readThroughTheTree(const std::string& text, Talk& out, rec::Notes& notes, std::string& error) {
    // The depth check comes before the parser, so no tree is built from text nested too deep. Each
    // comma expression sets error first and then returns false.
    if (!eng::jsonDepthWithin(text, eng::kMaxJsonDepth, &error)) return error = "not a record: " + error, false;
    rec::Json j = rec::Json::parse(text, nullptr, false);
    if (j.is_discarded()) return error = "not valid JSON", false;
    if (!j.is_object()) return error = std::string("expected a JSON object, found ") + j.type_name(), false;
    // Fields go into a fresh Talk that replaces out at the end. A refusal above leaves out
    // untouched, and members missing from the text get their defaults, not the caller's old
    // values.
    Talk v{};
    rec::fromJson(j, v, notes, "$");
    out = std::move(v);
    return true;
}

struct Outcome {
    bool ok = false;
    std::string error, record;
    rec::Notes notes;
};

Outcome streamed(const std::string& text) {
    Outcome o;
    Talk t;
    t.id = 99;  // left alone on a refusal
    o.ok = rec::readText(text, t, o.notes, &o.error);
    o.record = rec::writeText(t);
    return o;
}

Outcome tree(const std::string& text) {
    Outcome o;
    Talk t;
    t.id = 99;
    o.ok = readThroughTheTree(text, t, o.notes, o.error);
    o.record = rec::writeText(t);
    return o;
}

void expectSame(const std::string& text) {
    const Outcome a = streamed(text), b = tree(text);
    EXPECT_EQ(a.ok, b.ok) << text;
    EXPECT_EQ(a.error, b.error) << text;
    EXPECT_EQ(a.record, b.record) << text;
    EXPECT_EQ(a.notes, b.notes) << text;
}

std::string written() {
    Talk t;
    t.id = 7;
    // 65535 is the largest 16-bit value. The next two are -(2^53 + 1), which a double would round
    // to -9007199254740992, and 2^64 - 1, which no signed 64-bit integer can hold.
    t.small = 65535;
    t.big = -9007199254740993LL;
    t.huge = 18446744073709551615ULL;
    t.ratio = -0.25;
    t.when = {2024, 3, 7, 18, 5, 9};
    t.lines = {Line{0, -1, "18:00", false, std::nullopt}, Line{3, 2, "娘娘说：\"退下\"\n", true, 4}};
    t.flags = {true, false};
    t.counts["甲"] = 1;
    t.counts["b\"c"] = -2;
    t.grid = {{}, {"a", ""}, {"御花园"}};
    t.spare = Line{};
    return rec::writeText(t);
}

TEST(RecordRead, WrittenRecordsReadBackAsTheTreeReadsThem) {
    const std::string text = written();
    const Outcome a = streamed(text);
    ASSERT_TRUE(a.ok) << a.error;
    EXPECT_TRUE(a.notes.empty());
    EXPECT_EQ(a.record, text);
    expectSame(text);
    // Spaces and line breaks anywhere between tokens, and a byte-order mark in front.
    std::string spaced;
    // A quote after a backslash does not open or close a string. This suffices for the text of
    // written(), where no string ends in a backslash; such a value would leave the flag stuck on.
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"' && (i == 0 || text[i - 1] != '\\')) inString = !inString;
        spaced += text[i];
        if (!inString && std::string(",:[]{}").find(text[i]) != std::string::npos) spaced += " \n\t\r";
    }
    expectSame(spaced);
    expectSame("\xEF\xBB\xBF" + text);
    // The length of 37 must be given: taken from the bare literal, the string would end at its
    // leading NUL and nothing would be appended.
    expectSame(text + std::string("\0 what follows a NUL byte is not read", 37));
    EXPECT_EQ(streamed(spaced).record, text);
}

TEST(RecordRead, MistypedOlderAndStrangeMembersMatchTheTree) {
    // Only agreement with the tree is checked, so no expected value stands here. 2147483648 and
    // 65536 are one past the top of int and of 16 bits, the row with -2147483648 sits exactly on
    // the limits, and 99999999999999999999 exceeds 64 bits. Others repeat a key or spell one with
    // an escape, as 0062 for b.
    const char* const cases[] = {
        R"({})",
        R"({"id":null,"lines":null,"spare":null,"name":null})",
        R"({"unknown":{"deep":[1,{"x":"y"}]},"id":3,"extra":[true,false,null]})",
        R"({"id":"three","small":-1,"big":1.5,"huge":-3,"ratio":"half"})",
        R"({"id":2147483648,"small":65536,"big":99999999999999999999,"huge":1e3})",
        R"({"id":-2147483648,"small":0,"big":-9223372036854775808,"huge":18446744073709551615})",
        R"({"id":-0,"big":123456789012345678,"ratio":1E-2})",
        R"({"when":"02/30/2024 25:00:00","name":7})",
        R"({"when":"12/31/2023 23:59:58","name":"\u5a18\u5a18\ud83d\ude00\/\b\f\n\r\t"})",
        R"({"lines":{"0":1},"flags":[true],"counts":[1],"grid":"row"})",
        R"({"lines":[{"Index":"x","Choose":true},7,null,{"hint":"two"}],"flags":[1,true,false,true]})",
        R"({"counts":{"a":1,"a":2,"\u0062":"x"},"grid":[[1,"s"],[],null]})",
        R"({"spare":{"Index":5},"spare":7})",
        R"({"id":1,"id":"later"})",
        R"({"name":"a text of more than twenty-four bytes, kept short in the note","id":[1,2,3]})",
        R"({"na\u006de":"escaped key"})",
    };
    for (const char* text : cases) expectSame(text);
}

TEST(RecordRead, TextThatIsNotARecordIsRefusedAsByTheTree) {
    const std::string good = written();
    // The case of length 9 has its NUL before the closing brace, so the text ends with the object
    // still open; a NUL after a complete record is accepted. C3 28 is a lead byte without its
    // continuation, and ED A0 80 encodes a surrogate.
    std::vector<std::string> cases = {
        "", " ", "[]", "\"text\"", "42", "null", "{", "{}}", "{} x", "{\"id\":1,}", "{\"id\" 1}", "{id:1}",
        "{\"id\":01}", "{\"id\":1.}", "{\"id\":-}", "{\"id\":tru}", "{\"name\":\"\x01\"}", "{\"name\":\"\\x\"}",
        "{\"name\":\"\\u12\"}", "{\"name\":\"\\ud800\"}", "{\"name\":\"\xC3\x28\"}", "{\"name\":\"\xED\xA0\x80\"}",
        "{\"lines\":[1 2]}", "{\"counts\":{\"a\" 1}}", "{\"unknown\":[}", std::string("{\"id\":1\0}", 9),
        std::string(150, '[') + std::string(150, ']'),
    };
    // Every cut of a good record is refused, as the tree refuses it.
    for (std::size_t n = 0; n < good.size(); n += 3) cases.push_back(good.substr(0, n));
    for (const auto& text : cases) {
        const Outcome a = streamed(text);
        EXPECT_FALSE(a.ok) << text;
        // A default Talk has id 0, so 99 in the written text can only be the value set before the
        // read.
        EXPECT_NE(a.record.find("\"id\":99"), std::string::npos) << "a refused text changed the record: " << text;
        expectSame(text);
    }
}

}  // namespace
