#pragma once
// The sound table the audio manager plays from; the game's AudioCF fills it.
#include <map>

#include "framework/audio/AudioConf.h"
#include "framework/core/TableId.h"

namespace fw {

struct AudioTable {
    std::map<int, AudioConf> cfg;
    // Null when the identifier has no row.
    const AudioConf* find(TableId id) const {
        auto it = cfg.find(id.value);
        return it == cfg.end() ? nullptr : &it->second;
    }
};

}  // namespace fw
