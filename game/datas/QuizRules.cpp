/*
 * Maps quiz picks and progress to text ids, picture paths and button layouts. The functions are
 * pure; the number lookups check their range first and answer 0 or a default layout outside it,
 * while the picture path takes k as given.
 */
#include "game/datas/QuizRules.h"

namespace quiz {

float progressFillAfter(int progressBefore) {
    if (progressBefore < 1 || progressBefore > kQuestions) return 0;
    // The cast comes before the division, which would otherwise cut to whole numbers: 3 answers to
    // go gives 2 / 5 = 0.4.
    return static_cast<float>(progressBefore - 1) / kQuestions;
}

int resultTitleText(int k) {
    if (k < 1 || k > kResults) return 0;
    return kNameIds[static_cast<std::size_t>(k)];
}

std::string resultPicturePath(int k) { return "/ResultRole/" + std::to_string(k) + ".png"; }

int letterTextId(int letterIndex) {
    if (letterIndex < 0 || letterIndex >= static_cast<int>(kLetters.size())) return 0;
    // The index counts within kLetters, which skips I, so J is index 8 and gets 163.
    return 155 + letterIndex;
}

int monthTextId(int month) {
    if (month < 1 || month > 12) return 0;
    return 177 + month;
}

int dayTextId(int day) {
    if (day < 1 || day > kDays) return 0;
    return 189 + day;
}

MonthObj monthLayout(int month) {
    static const MonthObj table[12] = {
        MonthObj::C(-23, 63, 110, 110, 1.1f),   MonthObj::C(-256, 38, 100, 100, 1),
        MonthObj::C(126, -71, 100, 100, 1),     MonthObj::C(-217, 222, 90, 90, 0.9f),
        MonthObj::C(211, 270, 90, 90, 0.9f),    MonthObj::C(-90, -118, 80, 80, 0.8f),
        MonthObj::C(-54, 249, 80, 80, 0.8f),    MonthObj::C(43, -240, 75, 75, 0.75f),
        MonthObj::C(275, 42, 70, 70, 0.7f),     MonthObj::C(261, -224, 70, 70, 0.7f),
        MonthObj::C(150, 104, 60, 60, 0.6f),    MonthObj::C(-211, -250, 60, 60, 0.5f),
    };
    if (month < 1 || month > 12) return {};
    return table[month - 1];
}

}  // namespace quiz
