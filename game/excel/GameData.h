/*
 * Holds the characters and the endings in one object, so both lists are replaced together on a
 * reload.
 */
#pragma once
// Root of "/Main.json": every character.
#include <vector>

#include "framework/records/RecordFields.h"
#include "game/excel/EndingDef.h"
#include "game/excel/RoleCfgData.h"

struct GameData {
    std::vector<::RoleCfgData> RoleCfgData;
    std::vector<EndingDef> Endings;

    PALACE_RECORD_FIELDS(GameData, RoleCfgData, Endings)
};
