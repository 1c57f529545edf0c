#pragma once
// Case 2's staged scene (its script is in the source).
#include "game/ui/levels/LevelView.h"

class UILevel2 : public LevelView {
public:
    UILevel2() : LevelView({2, 78, 6, 3, 0}) {}

protected:
    void StartIntro() override;
    void OnTextDone(int dialog, const std::string& text) override;
    void React(int index) override;

private:
    void Verdict();
};
