/*
 * Checks how TextLayout::breakLines splits text, using fixed advances instead of a real font so
 * that each expected width can be worked out by hand. A table of cases compares the text of the
 * resulting lines. A sweep over many widths then checks the punctuation rules on a longer mixed
 * sentence, and that only blanks are lost. The last tests cover reported line widths and empty
 * input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/ui/TextLayout.h"

using namespace eng;

namespace {

// Fixed advances keep the cases readable: Chinese characters 10 units, everything else 5.
float fixedAdvance(char32_t c) { return c >= 0x2E80 ? 10.0f : 5.0f; }

std::vector<std::string> texts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (auto& l : lines) out.push_back(l.text);
    return out;
}

// The name becomes part of the generated test's name, so it must be unique in the table and free
// of spaces and punctuation.
struct BreakCase {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> lines;
};

class LineBreaking : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaking, BreaksAsExpected) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(texts(TextLayout::breakLines(c.text, c.width, fixedAdvance)), c.lines) << c.name;
}

// For example, "观看视频获得" at 50 has room for five characters, but 得 would be left alone, so 获 moves
// down too and the split is four and two. In "我们走了。」好" at 40 four characters fit, but 。 may not
// start a line, so 了 goes down with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreaking,
    ::testing::Values(
        BreakCase{"AnyChineseCharacterMayBreak", "你好世界", 20, {"你好", "世界"}},
        BreakCase{"WidthExactlyFitting", "你好世界", 40, {"你好世界"}},
        BreakCase{"JustUnderFitting", "你好世界你", 39.9f, {"你好世", "界你"}},
        BreakCase{"NoCharacterAloneOnTheLastLine", "观看视频获得", 50, {"观看视频", "获得"}},
        BreakCase{"NorOneWithOnlyItsPunctuation", "要撤回重选吗？", 60, {"要撤回重", "选吗？"}},
        BreakCase{"ALoneCharacterStaysWhenTheLineWouldKeepOne", "观看视", 20, {"观看", "视"}},
        BreakCase{"ALatinWordMayStandAlone", "你好世界 ok", 40, {"你好世界", "ok"}},
        BreakCase{"CommaNeverStartsALine", "你好，世界", 20, {"你", "好，", "世界"}},
        BreakCase{"FullStopNeverStartsALine", "他说。好", 20, {"他", "说。", "好"}},
        BreakCase{"ClosingRunPullsOneCharacter", "我们走了。」好", 40, {"我们走", "了。」好"}},
        BreakCase{"OverlongWordKeepsItsStop", "abcde.", 25, {"abcd", "e."}},
        BreakCase{"OpeningQuoteNeverEndsALine", "我说「好」", 30, {"我说", "「好」"}},
        BreakCase{"OpeningBracketNeverEndsALine", "一二（三）", 30, {"一二", "（三）"}},
        BreakCase{"HalfWidthCommaAfterChinese", "你好,世界", 20, {"你", "好,", "世界"}},
        BreakCase{"LatinWordKeptWhole", "ab cdef", 30, {"ab", "cdef"}},
        BreakCase{"LatinWordAfterChinese", "Hello世界", 30, {"Hello", "世界"}},
        BreakCase{"OverlongWordIsCut", "abcdefgh", 20, {"abcd", "efgh"}},
        BreakCase{"PunctuationHangsWhenNothingCanMove", "好。", 10, {"好。"}},
        BreakCase{"SpacesDroppedAtAWrap", "ab   cd", 15, {"ab", "cd"}},
        BreakCase{"ExplicitNewline", "你\n好", 0, {"你", "好"}},
        BreakCase{"EmptyLineKept", "a\n\nb", 100, {"a", "", "b"}},
        BreakCase{"NoWidthMeansNoWrap", "你好世界你好世界", 0, {"你好世界你好世界"}},
        BreakCase{"NewlineAndWrapTogether", "你好世界\n再见", 20, {"你好", "世界", "再见"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, NoLineOfARealSentenceStartsWithClosingOrEndsWithOpening) {
    const std::string sample =
        "皇上今日召见，说：「你可愿入宫？」我答：“愿意。”……众人皆惊！（此事后来传遍了六宫）。"
        "Hello, palace; this is fine. 好（吗）？";
    for (float w = 20; w <= 200; w += 5) {
        const auto lines = TextLayout::breakLines(sample, w, fixedAdvance);
        std::string joined;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::u32string l = utf8::decode(lines[i].text);
            // An empty line must end the test here, because front() and back() below are undefined
            // on an empty string.
            ASSERT_FALSE(l.empty()) << "width " << w;
            if (i > 0) {
                EXPECT_FALSE(TextLayout::isClosingPunct(l.front())) << "width " << w << " line " << lines[i].text;
            }
            if (i + 1 < lines.size()) {
                EXPECT_FALSE(TextLayout::isOpeningPunct(l.back())) << "width " << w << " line " << lines[i].text;
            }
            joined += lines[i].text;
        }
        // Nothing but the blanks at wraps is lost.
        std::string compact;
        // Blanks are removed from both sides because those inside a line survive. Going byte by
        // byte works, as 0x20 never occurs within a multi-byte UTF-8 character.
        for (char ch : sample)
            if (ch != ' ') compact += ch;
        std::string joinedCompact;
        for (char ch : joined)
            if (ch != ' ') joinedCompact += ch;
        EXPECT_EQ(joinedCompact, compact) << "width " << w;
    }
}

TEST(TextLayout, LineWidthIsTheSumOfItsAdvances) {
    // "你好ab" takes 10 + 10 + 5 + 5 = 30; the blank and 世 would bring it to 45, over 40. The
    // dropped blank is not counted in the width.
    const auto lines = TextLayout::breakLines("你好ab 世界", 40, fixedAdvance);
    ASSERT_EQ(texts(lines), (std::vector<std::string>{"你好ab", "世界"}));
    EXPECT_FLOAT_EQ(lines[0].width, 30);
    EXPECT_FLOAT_EQ(lines[1].width, 20);
}

// Unlike the empty line between two newlines, which is kept as an empty string, empty text gives
// no line.
TEST(TextLayout, EmptyTextHasNoLines) { EXPECT_TRUE(TextLayout::breakLines("", 100, fixedAdvance).empty()); }

}  // namespace
