#pragma once
// The second personality test: a palace name joined from three picks (a letter, a birth
// month, a birth day), revealed after a rewarded video.
#include <string>

#include "engine/core/Weak.h"
#include "framework/views/IView.h"
#include "game/ui/common/TemplateRows.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

class UITest2 : public fw::IView {
public:
    // The button copies: a letter or day button, and a month button (templates under quiz/).
    static constexpr const char* kLetterButton = "quiz/LetterButton";
    static constexpr const char* kMonthButton = "quiz/MonthButton";

    eng::Weak<eng::Node> closebtn, layout1, layout2, layout3, contentGb, resultGb, btnGetName, btnClose, revealHint;
    eng::Weak<eng::Text> tipslabel, resultName;
    int currentIndex = 1;  // 1 letter, 2 month, 3 day, 4 done
    std::string currentName;

    void OnClickLetter(int i);
    void OnClickMonth(int m);
    void OnClickDay(int d);
    void OnClickGetName(eng::Node*);
    // Shows the picking step of currentIndex.
    void ShowStep();

    void onFirstShown() override;
    void BeforeClose() override;
    const eng::FieldTable* fields() const override;

private:
    void BuildLetters();
    void OpenResult();
    eng::Node* MakeButton(const TemplateRows& rows, eng::Node* parent, const std::string& caption);
    TemplateRows _small, _month;
};
