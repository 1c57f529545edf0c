#pragma once
// Case 5's staged scene (its script is in the source).
#include "game/ui/levels/LevelView.h"

class UILevel5 : public LevelView {
protected:
    int caseNumber() const override { return 5; }
    int firstLine() const override;
    int lineCount() const override;
    int itemCount() const override;
    void StartIntro() override;
    void OnTextDone(int dialog, const std::string& text) override;
    void React(int index) override;
};
