#pragma once
// The game's sound table: every sound's file in asset group SFX.
#include "framework/configs/AudioTable.h"
#include "game/config/SFXID.h"

class AudioCF : public AudioTable {
public:
    AudioCF();
    const AudioConf* get(SFXID id) const { return find(id); }
};
