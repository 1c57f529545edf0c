#pragma once
// Plays nothing. A clip "sounds" for its length on the unscaled frame clock, like a real device
// that keeps playing whatever the time scale. WAV and MP3 lengths come from the files' headers,
// so a silent run opens no audio device; other sounds are decoded with the mixer, opened on
// SDL's dummy audio driver the first time one is needed.
#include <map>

#include "engine/audio/AudioBackend.h"

namespace eng {

class SilentAudioBackend : public AudioBackend {
public:
    SilentAudioBackend();
    ~SilentAudioBackend() override;
    const char* name() const override { return "silent"; }
    AudioClipPtr decode(const std::string& clipName, const std::string& bytes, std::string& error) override;
    Voice start(const AudioClipPtr& clip, float volume, bool loop) override;
    void stop(Voice v) override;
    void pause(Voice v) override;
    void resume(Voice v) override;
    void setVolume(Voice v, float volume) override;
    bool isPlaying(Voice v) const override;
    // Volume a voice was given last (tests check one-shot scaling with it); -1 for no voice.
    float volumeOf(Voice v) const;
    Voice lastVoice() const { return _last; }

private:
    struct Playing {
        double duration = 0;
        bool loop = false;
        bool paused = false;
        double startedAt = 0;  // clock time at which the sound would have started without pauses
        double pausedAt = 0;
        float volume = 1;
    };
    void prune();
    void openMixer();
    std::map<Voice, Playing> _voices;
    Voice _last = 0;
    bool _mixerTried = false;
    bool _mixerOpen = false;
    bool _audioInit = false;
};

}  // namespace eng
