#pragma once
// The game's own services on a test world that has all a view needs: the game's components
// registered, its data tables in place, a fresh player record and the view manager on the
// world's UI root. The world's destructor ends them with the other services.
#include <stdexcept>
#include <tuple>

#include "framework/views/ViewMgr.h"
#include "game/config/VIEWCF.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/GameComponents.h"
#include "tests/support/TestWorld.h"

namespace testworld {

// Returns the data tables, the player record and the view manager (std::tie them). `cover` is
// the view manager's loading cover (none: views open without one).
inline std::tuple<DataMgr*, UserSaveUtil*, fw::ViewMgr*> startGame(const TestWorld& world, GameData config, TextStringData texts,
                                                                   MapTaskGameData house = {}, eng::Node* cover = nullptr) {
    registerGameComponents();
    DataMgr* data = DataMgr::Create();
    data->setRecords(std::move(config), std::move(texts), std::move(house));
    UserSaveUtil* save = UserSaveUtil::Create();
    if (!save->InitSaveLocalData()) throw std::runtime_error("the player record could not be made");
    fw::ViewMgr* vm = fw::ViewMgr::Create();
    vm->init(world.uiRoot, cover, nullptr, VIEWCF());
    return {data, save, vm};
}

}  // namespace testworld
