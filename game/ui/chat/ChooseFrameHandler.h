#pragma once
// Sits on the reply panel: how many reply rows the panel is opened to (0 = closed).
#include "engine/core/Component.h"

class ChooseFrameHandler : public eng::Component {
public:
    int ext_num = 0;
};
