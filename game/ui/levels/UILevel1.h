#pragma once
// Case 1's staged scene (its script is in the source).
#include "game/ui/levels/LevelView.h"

class UILevel1 : public LevelView {
public:
    UILevel1() : LevelView({1, 71, 7, 4, 2}) {}

protected:
    void OnTextDone(int dialog, const std::string& text) override;
    void React(int index) override;

private:
    void Verdict();
};
