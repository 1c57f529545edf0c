#pragma once
// The game's view table: every view's template (asset group Templates) and sort layer.
#include "framework/views/ViewTable.h"
#include "game/config/VID.h"

class VIEWCF : public fw::ViewTable {
public:
    VIEWCF();
    const fw::ViewConf* get(VID id) const { return find(id); }
};
