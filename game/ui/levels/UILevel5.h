#pragma once
// Case 5's staged scene (its script is in the source).
#include "game/ui/levels/LevelView.h"

class UILevel5 : public LevelView {
public:
    UILevel5() : LevelView({5, 91, 6, 3, 1}) {}

protected:
    void OnTextDone(int dialog, const std::string& text) override;
    void React(int index) override;
};
