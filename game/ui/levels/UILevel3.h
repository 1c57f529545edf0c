#pragma once
// Case 3's staged scene (its script is in the source).
#include "game/ui/levels/LevelView.h"

class UILevel3 : public LevelView {
public:
    UILevel3() : LevelView({3, 84, 3, 3, 1}) {}

protected:
    void OnTextDone(int dialog, const std::string& text) override;
    void React(int index) override;
};
