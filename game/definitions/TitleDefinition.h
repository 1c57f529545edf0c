#pragma once
// Rank titles: one entry per rank, lowest first; nameID is a text id.
#include <memory>
#include <vector>

#include "framework/records/RecordFields.h"
#include "framework/core/SingleDataAsset.h"
#include "game/definitions/DefinitionFile.h"

struct TitleObject {
    int id = 0;
    int nameID = 0;
    PALACE_RECORD_FIELDS(TitleObject, id, nameID)
};

class TitleDefinition : public fw::SingleDataAsset<TitleDefinition> {
public:
    std::vector<TitleObject> TitleObjects;
    PALACE_RECORD_FIELDS(TitleDefinition, TitleObjects)

    static std::unique_ptr<TitleDefinition> createDefault() {
        return std::make_unique<TitleDefinition>(definitions::loadTable<TitleDefinition>("TitleDefinition"));
    }
};
