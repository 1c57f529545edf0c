/*
 * Loads the online reward table into two parallel arrays, both indexed by level, when the shared
 * asset is created.
 */
#pragma once
// Online-time rewards by level 1..5 (element 0 unused): gold paid and minutes to wait.
#include <memory>
#include <vector>

#include "framework/records/RecordFields.h"
#include "framework/core/SingleDataAsset.h"
#include "game/definitions/DefinitionFile.h"

class OnlineRewardDefinition : public fw::SingleDataAsset<OnlineRewardDefinition> {
public:
    std::vector<int> RewardsArray;
    std::vector<int> TimesArray;
    PALACE_RECORD_FIELDS(OnlineRewardDefinition, RewardsArray, TimesArray)

    static std::unique_ptr<OnlineRewardDefinition> createDefault() {
        // A missing or broken table leaves both arrays empty, so check their size before indexing
        // by level.
        return std::make_unique<OnlineRewardDefinition>(definitions::loadTable<OnlineRewardDefinition>("OnlineRewardDefinition"));
    }
};
