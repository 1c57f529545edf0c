/*
 * Plays clips through SDL_mixer along two paths: streamed clips on the single music stream,
 * decoded chunks on numbered channels. decode() picks the path by length, and start() follows it
 * by checking which kind of data the clip holds. _voices maps a voice to its channel and keeps its
 * clip alive, while _owner maps a channel back to its latest voice. A voice controls a channel
 * only while both agree.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <algorithm>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/audio/SoundLength.h"

namespace eng {
namespace {
// Adding 0.5 rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 and becomes 90.
int toMixerVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend());
    // _owner has one entry per channel actually allocated, and 0 marks a channel no voice has
    // used.
    b->_owner.assign(static_cast<size_t>(Mix_AllocateChannels(16)), 0);
    return b;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback halts first, then the clip references go while the mixer is still open, and the
    // device closes last.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    _voices.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipPtr MixerAudioBackend::decode(const std::string& clipName, const std::string& bytes, std::string& error) {
    // Sounds whose headers give no length are decoded whole, however long they are.
    if (auto seconds = soundLengthFromHeaders(bytes); seconds && *seconds >= kStreamFromSeconds) {
        // The final 1 hands the SDL_RWops to the mixer to free. The bytes under it stay with the
        // clip.
        auto open = [](const std::string& b) { return Mix_LoadMUS_RW(SDL_RWFromConstMem(b.data(), static_cast<int>(b.size())), 1); };
        if (auto clip = AudioClip::streamed(clipName, *seconds, bytes, open)) return clip;
        error = std::string("not a sound the mixer can stream: ") + Mix_GetError();
        return nullptr;
    }
    return decodeWithMixer(clipName, bytes, true, error);
}

AudioBackend::Voice MixerAudioBackend::start(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip) return 0;
    recordPlay(clip->name());
    if (clip->music()) {
        // The one music stream: a new long sound takes it over.
        if (_musicVoice) _voices.erase(_musicVoice);
        Mix_VolumeMusic(toMixerVolume(volume));
        // The loop arguments differ: Mix_PlayMusic takes 1 for a single play, Mix_PlayChannel
        // takes 0 extra repeats. In both, -1 loops until stopped.
        if (Mix_PlayMusic(clip->music(), loop ? -1 : 1) != 0) {
            _musicVoice = 0;
            return 0;
        }
        _musicVoice = nextVoice();
        // Channel -1 makes channelOf() fail for the music voice, so the channel branches of the
        // other methods skip it.
        _voices[_musicVoice] = Playing{-1, clip, false};
        return _musicVoice;
    }
    if (!clip->chunk()) return 0;
    // Forget voices whose channel finished or went to someone else.
    for (auto it = _voices.begin(); it != _voices.end();) {
        // The music voice has no channel and would look finished here, so it is excluded
        // explicitly.
        const bool gone = !isMusic(it->first) && (channelOf(it->first) < 0 || (!it->second.paused && !Mix_Playing(it->second.channel)));
        it = gone ? _voices.erase(it) : std::next(it);
    }
    int ch = Mix_PlayChannel(-1, clip->chunk(), loop ? -1 : 0);
    if (ch < 0) {
        // No channel was free: double them, for example 16 to 32, and grow _owner in step so every
        // channel index stays valid.
        _owner.resize(_owner.size() * 2, 0);
        Mix_AllocateChannels(static_cast<int>(_owner.size()));
        ch = Mix_PlayChannel(-1, clip->chunk(), loop ? -1 : 0);
        if (ch < 0) return 0;
    }
    // Volume belongs to the channel and outlasts the sound before, so it is set for every start,
    // once the channel is known.
    Mix_Volume(ch, toMixerVolume(volume));
    const Voice v = nextVoice();
    _owner[static_cast<size_t>(ch)] = v;
    _voices[v] = Playing{ch, clip, false};
    return v;
}

int MixerAudioBackend::channelOf(Voice v) const {
    auto it = _voices.find(v);
    if (it == _voices.end()) return -1;
    const int ch = it->second.channel;
    // If voice 9 starts on channel 3 after voice 5, _owner[3] is 9 and channelOf(5) is -1, so a
    // late stop(5) cannot cut off voice 9.
    return ch >= 0 && static_cast<size_t>(ch) < _owner.size() && _owner[static_cast<size_t>(ch)] == v ? ch : -1;
}

void MixerAudioBackend::stop(Voice v) {
    if (isMusic(v)) {
        Mix_HaltMusic();
        _musicVoice = 0;
    }
    if (const int ch = channelOf(v); ch >= 0) Mix_HaltChannel(ch);
    // Erased after the halt, because this may release the last reference to the clip.
    _voices.erase(v);
}

void MixerAudioBackend::pause(Voice v) {
    if (isMusic(v) && Mix_PlayingMusic() && !Mix_PausedMusic()) {
        Mix_PauseMusic();
        _voices[v].paused = true;
        return;
    }
    if (const int ch = channelOf(v); ch >= 0 && Mix_Playing(ch)) {
        Mix_Pause(ch);
        _voices[v].paused = true;
    }
}

void MixerAudioBackend::resume(Voice v) {
    if (isMusic(v) && _voices[v].paused) {
        Mix_ResumeMusic();
        _voices[v].paused = false;
        return;
    }
    if (const int ch = channelOf(v); ch >= 0 && _voices[v].paused) {
        Mix_Resume(ch);
        _voices[v].paused = false;
    }
}

void MixerAudioBackend::setVolume(Voice v, float volume) {
    if (isMusic(v)) Mix_VolumeMusic(toMixerVolume(volume));
    if (const int ch = channelOf(v); ch >= 0) Mix_Volume(ch, toMixerVolume(volume));
}

bool MixerAudioBackend::isPlaying(Voice v) const {
    // at() finds an entry because _musicVoice is non-zero only while _voices holds it: start() and
    // stop() change the two together.
    if (isMusic(v)) return !_voices.at(v).paused && Mix_PlayingMusic() != 0;
    const int ch = channelOf(v);
    if (ch < 0 || _voices.at(v).paused) return false;
    return Mix_Playing(ch) != 0;
}

}  // namespace eng
