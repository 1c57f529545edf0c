#pragma once
// Case 4's staged scene (its script is in the source).
#include "game/ui/levels/LevelView.h"

class UILevel4 : public LevelView {
public:
    UILevel4() : LevelView({4, 87, 4, 3, 1}) {}

protected:
    void OnTextDone(int dialog, const std::string& text) override;
    void React(int index) override;
};
