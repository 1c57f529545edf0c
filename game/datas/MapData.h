#pragma once
// One palace background map granted to the player.
#include "framework/records/RecordFields.h"

struct MapData {
    bool isEquip = false;
    int type = 0;
    bool isGet = false;

    PALACE_RECORD_FIELDS(MapData, isEquip, type, isGet)
};
