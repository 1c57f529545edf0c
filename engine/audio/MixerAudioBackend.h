#pragma once
// Plays through SDL_mixer on the sound device. Every voice takes a mixer channel of its own, so
// any number of sources (and one-shots) sound at once; channels are added when all are busy.
// Sounds of kStreamFromSeconds or longer (the music) are not decoded whole: they stream from
// their file's bytes as they play, on the mixer's one music stream, so a second long sound
// replaces the first.
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class MixerAudioBackend : public AudioBackend {
public:
    // Opens the sound device; null with `error` set when there is none.
    static std::unique_ptr<MixerAudioBackend> open(std::string& error);
    static constexpr double kStreamFromSeconds = 8;
    ~MixerAudioBackend() override;
    const char* name() const override { return "mixer"; }
    AudioClipPtr decode(const std::string& clipName, const std::string& bytes, std::string& error) override;
    Voice start(const AudioClipPtr& clip, float volume, bool loop) override;
    void stop(Voice v) override;
    void pause(Voice v) override;
    void resume(Voice v) override;
    void setVolume(Voice v, float volume) override;
    bool isPlaying(Voice v) const override;

private:
    MixerAudioBackend() = default;
    // The channel a voice still owns, or -1 when the channel went to another voice.
    int channelOf(Voice v) const;
    struct Playing {
        int channel = -1;
        AudioClipPtr clip;  // keeps the samples alive while they play
        bool paused = false;
    };
    std::map<Voice, Playing> _voices;
    std::vector<Voice> _owner;  // per channel: the voice that started on it last
    Voice _musicVoice = 0;      // the voice on the music stream, 0 for none
    bool isMusic(Voice v) const { return v != 0 && v == _musicVoice; }
};

}  // namespace eng
