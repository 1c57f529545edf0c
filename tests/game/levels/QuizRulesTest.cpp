/*
 * Checks the quiz's lookups from a small number to a progress fill, text number, picture path,
 * letter or month layout. They are called without any set-up, and a pick outside its range gives 0
 * or a default instead of a neighbouring entry.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/datas/QuizRules.h"

TEST(QuizRules, ProgressFillStepsDownWithEachAnswer) {
    // Answers still to give before the click -> the fill after it.
    const std::pair<int, float> table[] = {{5, 0.8f}, {4, 0.6f}, {3, 0.4f}, {2, 0.2f}, {1, 0.0f}, {0, 0.0f}, {6, 0.0f}};
    // Inside 1 to 5 the fill is (before - 1) / 5, so 5 gives 0.8. For 6 that would be a full bar,
    // but it is out of range and gives 0.
    for (auto [before, fill] : table) EXPECT_FLOAT_EQ(quiz::progressFillAfter(before), fill) << before;
}

TEST(QuizRules, ResultTitlesAreTexts119To125AndElementZeroIsNeverUsed) {
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(quiz::resultTitleText(k), 118 + k) << k;
    EXPECT_EQ(quiz::resultTitleText(0), 0);
    EXPECT_EQ(quiz::resultTitleText(8), 0);
    EXPECT_EQ(quiz::resultPicturePath(3), "/ResultRole/3.png");
}

TEST(QuizRules, LettersSkipIUAndV) {
    std::set<std::string> letters(quiz::kLetters.begin(), quiz::kLetters.end());
    EXPECT_EQ(letters.size(), 23u);
    for (const char* gone : {"I", "U", "V"}) EXPECT_EQ(letters.count(gone), 0u) << gone;
    EXPECT_STREQ(quiz::kLetters[8], "J");
    EXPECT_STREQ(quiz::kLetters[19], "W");
}

// Letters are picked from 0, months and days from 1. The ranges adjoin, so without its range check
// month 13 would give 190, the text of day 1.
TEST(QuizRules, TheNamePartsComeFromTheirTextRanges) {
    // Letter A, month 1, day 1: texts 155, 178 and 190.
    EXPECT_EQ(quiz::letterTextId(0), 155);
    EXPECT_EQ(quiz::monthTextId(1), 178);
    EXPECT_EQ(quiz::dayTextId(1), 190);
    // The last of each range.
    EXPECT_EQ(quiz::letterTextId(22), 177);
    EXPECT_EQ(quiz::monthTextId(12), 189);
    EXPECT_EQ(quiz::dayTextId(31), 220);
    // Picks outside give no text.
    EXPECT_EQ(quiz::letterTextId(23), 0);
    EXPECT_EQ(quiz::letterTextId(-1), 0);
    EXPECT_EQ(quiz::monthTextId(0), 0);
    EXPECT_EQ(quiz::monthTextId(13), 0);
    EXPECT_EQ(quiz::dayTextId(32), 0);
}

TEST(QuizRules, MonthLayoutsFollowTheTable) {
    const quiz::MonthObj jan = quiz::monthLayout(1);
    EXPECT_FLOAT_EQ(jan.x, -23);
    EXPECT_FLOAT_EQ(jan.y, 63);
    EXPECT_FLOAT_EQ(jan.scale, 1.1f);
    const quiz::MonthObj dec = quiz::monthLayout(12);
    EXPECT_FLOAT_EQ(dec.x, -211);
    EXPECT_FLOAT_EQ(dec.y, -250);
    EXPECT_FLOAT_EQ(dec.width, 60);
    EXPECT_FLOAT_EQ(dec.scale, 0.5f);
    EXPECT_FLOAT_EQ(quiz::monthLayout(8).scale, 0.75f);
    EXPECT_FLOAT_EQ(quiz::monthLayout(13).scale, 1);  // outside: an unplaced default
}
