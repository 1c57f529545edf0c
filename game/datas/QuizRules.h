#pragma once
// The rules of the two personality tests: the first test's progress and result titles, the
// second test's letters, month layouts and the text ids its name is joined from.
#include <array>
#include <string>

namespace quiz {

// ---- first test: five answers, then a random role ----
constexpr int kQuestions = 5;
constexpr int kResults = 7;
// Text ids of the result titles; element k for result k (element 0 is never read).
constexpr std::array<int, 8> kNameIds = {119, 119, 120, 121, 122, 123, 124, 125};
// The progress fill once an answer is given with `progressBefore` answers still to go
// (5 gives 0.8 ... 1 gives 0); any other value keeps the bar empty.
float progressFillAfter(int progressBefore);
// The title text of result k (1 ... 7); 0 outside.
int resultTitleText(int k);
// The picture of result k in the group Images.
std::string resultPicturePath(int k);

// ---- second test: a letter, a month, a day ----
// The letter buttons' captions: the alphabet without I, U and V.
constexpr std::array<const char*, 23> kLetters = {"A", "B", "C", "D", "E", "F", "G", "H", "J", "K", "L", "M",
                                                  "N", "O", "P", "Q", "R", "S", "T", "W", "X", "Y", "Z"};
// Days up to this one stand in the first container, the later ones in their own.
constexpr int kDaysInFirstBox = 28;
constexpr int kDays = 31;

// Text ids of the three name parts; 0 for a pick outside its range.
int letterTextId(int letterIndex);  // 0 ... 22 -> 155 ... 177
int monthTextId(int month);         // 1 ... 12 -> 178 ... 189
int dayTextId(int day);             // 1 ... 31 -> 190 ... 220

// Where a month button stands and how large it is drawn.
struct MonthObj {
    float x = 0, y = 0;          // anchored position
    float width = 0, height = 0; // not used for drawing
    float scale = 1;
    static MonthObj C(float x, float y, float w, float h, float s) { return MonthObj{x, y, w, h, s}; }
};
// The layout of month m (1 ... 12); a zeroed layout outside.
MonthObj monthLayout(int month);

}  // namespace quiz
