#pragma once
// Root of "/House.json": the decoration chain in chain order.
#include <vector>

#include "framework/records/RecordFields.h"
#include "game/excel/MapTaskData.h"

struct MapTaskGameData {
    std::vector<::MapTaskData> MapTaskData;

    PALACE_RECORD_FIELDS(MapTaskGameData, MapTaskData)
};
