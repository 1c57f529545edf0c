/*
 * Checks that fw::fillPlaces puts each value into its numbered place in a single pass, and returns
 * the pattern unchanged if a place has no value or a brace is unpaired.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Placeholders.h"

namespace {

TEST(Placeholders, FillEachPlaceOnceAndKeepBrokenPatterns) {
    // Places may repeat and come in any order, and a surplus value is ignored.
    const struct {
        std::string pattern;
        std::vector<std::string> values;
        std::string shown;
    } cases[] = {
        {"{0}天前", {"3"}, "3天前"},
        {"{0} {1} 后来信", {"青禾", "08:00:00"}, "青禾 08:00:00 后来信"},
        {"{1}，{0}，{1}", {"甲", "乙"}, "乙，甲，乙"},
        {"文件：{0}\n原因：{1}", {"a{1}.json", "损坏"}, "文件：a{1}.json\n原因：损坏"},  // a value is not a pattern
        {"第七天", {"7"}, "第七天"},
        {"{0} {1} 后来信", {"青禾"}, "{0} {1} 后来信"},  // a place without a value
        {"{0}{", {"x"}, "{0}{"},                        // an unpaired brace
    };
    for (const auto& c : cases) EXPECT_EQ(fw::fillPlaces(c.pattern, c.values), c.shown) << c.pattern;
}

}  // namespace
