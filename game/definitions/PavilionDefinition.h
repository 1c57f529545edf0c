#pragma once
// The map catalogue in display order: type 1 by rank, 2 bought for `num` gold, 3 and 4 rewards.
#include <memory>
#include <vector>

#include "framework/records/RecordFields.h"
#include "framework/core/SingleDataAsset.h"
#include "game/definitions/DefinitionFile.h"

struct PavilionObject {
    int id = 0;
    int type = 0;
    int num = 0;
    PALACE_RECORD_FIELDS(PavilionObject, id, type, num)
};

class PavilionDefinition : public fw::SingleDataAsset<PavilionDefinition> {
public:
    std::vector<PavilionObject> PavilionObjects;
    PALACE_RECORD_FIELDS(PavilionDefinition, PavilionObjects)

    static std::unique_ptr<PavilionDefinition> createDefault() {
        return std::make_unique<PavilionDefinition>(definitions::loadTable<PavilionDefinition>("PavilionDefinition"));
    }
};
