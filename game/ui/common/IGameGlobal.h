#pragma once
// Game-wide flags shared by widgets.
#include "framework/widgets/BaseButton.h"

struct IGameGlobal {
    // True while the home map is dragged; buttons ignore clicks meanwhile.
    static inline bool& isDrag = fw::BaseButton::dragBlocksClicks;
};
