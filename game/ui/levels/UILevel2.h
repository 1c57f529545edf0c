#pragma once
// Case 2's staged scene (its script is in the source).
#include "game/ui/levels/LevelView.h"

class UILevel2 : public LevelView {
protected:
    int caseNumber() const override { return 2; }
    int firstLine() const override;
    int lineCount() const override;
    int itemCount() const override;
    void StartIntro() override;
    void OnTextDone(int dialog, const std::string& text) override;
    void React(int index) override;

private:
    void Verdict();
};
