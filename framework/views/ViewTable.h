#pragma once
// The view table the view manager opens from; the game's VIEWCF fills it.
#include <map>

#include "framework/views/ViewConf.h"
#include "framework/core/TableId.h"

namespace fw {

struct ViewTable {
    std::map<int, ViewConf> cfg;
    // Null when the identifier has no row.
    const ViewConf* find(TableId id) const {
        auto it = cfg.find(id.value);
        return it == cfg.end() ? nullptr : &it->second;
    }
};

}  // namespace fw
