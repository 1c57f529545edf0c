/*
 * Maps case numbers to level views, button forms, answer texts, picture paths and analytics names,
 * and back from view or item name to number. The functions keep no state, and the lookups return
 * -1 or 0 for input out of range.
 */
#include "game/datas/CaseRules.h"

#include "game/config/VID.h"

namespace cases {

int levelViewOf(int n) {
    if (n < kFirstCase || n > kLastCase) return -1;
    // Needs the level views' VIDs to be consecutive: case 3 is UILevel1 + 2.
    return static_cast<int>(VID::UILevel1) + (n - kFirstCase);
}

int caseOfLevelView(int vid) {
    const int first = static_cast<int>(VID::UILevel1);
    if (vid < first || vid > first + (kLastCase - kFirstCase)) return 0;
    return vid - first + kFirstCase;
}

NextButton nextButtonForm(int caseLv, bool nextUnlocked) {
    if (caseLv >= kLastCase) return NextButton::Hidden;
    return nextUnlocked ? NextButton::Plain : NextButton::Advert;
}

int tipsAnswerText(int caseLv) {
    if (caseLv < kFirstCase || caseLv > kLastCase) return 0;
    return 96 + caseLv;
}

std::string casePicturePath(int n, bool simplified) {
    return std::string("/Levels/") + (simplified ? "zh" : "fz") + "/" + std::to_string(n) + ".png";
}

std::string winEventName(int caseLv) { return "levelWin_" + std::to_string(caseLv); }
std::string loseEventName(int caseLv) { return "levelLose_" + std::to_string(caseLv); }
std::string selectEventName(int caseLv, const std::string& itemName) {
    return "level_" + std::to_string(caseLv) + "_select_" + itemName;
}

int itemIndexOf(const std::string& itemName, int itemCount) {
    // Compares whole names, so "item2" gives 1 while "item02" gives -1.
    for (int i = 0; i < itemCount; ++i)
        if (itemName == "item" + std::to_string(i + 1)) return i;
    return -1;
}

}  // namespace cases
