#pragma once
// The rules of the five case levels that the screens ask: which view plays a case, how the win
// view's next button looks, which text answers a case, and the names sent to analytics.
#include <string>

namespace cases {

constexpr int kFirstCase = 1;
constexpr int kLastCase = 5;

// The level view (its VID number) that plays case `n`; -1 for a number that is no case.
int levelViewOf(int n);
// The case a level view plays; 0 for any other view.
int caseOfLevelView(int vid);

// How the win view's next button looks after case `caseLv`.
enum class NextButton {
    Hidden,  // the last case: no next case, the close button moves to the centre
    Plain,   // the next case is open: pressing goes straight on
    Advert,  // the next case is locked: pressing shows a rewarded video first
};
NextButton nextButtonForm(int caseLv, bool nextUnlocked);

// The answer text of case `caseLv` (97 ... 101); 0 for any other number.
int tipsAnswerText(int caseLv);

// The case list's picture of case `n`, in the group Images ("zh" pictures for Simplified
// Chinese, "fz" for Traditional).
std::string casePicturePath(int n, bool simplified);

// Analytics names.
std::string winEventName(int caseLv);
std::string loseEventName(int caseLv);
std::string selectEventName(int caseLv, const std::string& itemName);

// The index of a dropped item in a level of `itemCount` items ("item1" is 0); -1 when the
// name is not one of the level's items.
int itemIndexOf(const std::string& itemName, int itemCount);

}  // namespace cases
