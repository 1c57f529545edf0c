#pragma once
// The game's sound table: every sound's file in asset group SFX.
#include "framework/audio/AudioTable.h"
#include "game/config/SFXID.h"

class AudioCF : public fw::AudioTable {
public:
    AudioCF();
    const fw::AudioConf* get(SFXID id) const { return find(id); }
};
