/*
 * Simulates playback by comparing Time::unscaledTime with each voice's start time and clip length.
 * decode() needs only a length, taken from the headers where possible and otherwise from a mixer
 * opened on demand. Voices stay in _voices until they are stopped, or until a later start() prunes
 * those that have ended.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/audio/SoundLength.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

SilentAudioBackend::SilentAudioBackend() = default;

SilentAudioBackend::~SilentAudioBackend() {
    // Closes only what this object opened, the mixer before the SDL subsystem it runs on.
    if (_mixerOpen) Mix_CloseAudio();
    if (_audioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SilentAudioBackend::openMixer() {
    if (_mixerTried) return;
    // Set before the attempt, so a failed open is not repeated for every later sound.
    _mixerTried = true;
    // Force the dummy driver for this start only: it needs no device and plays to nowhere.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // Stays false when SDL audio was already running, so the destructor leaves another user's
        // subsystem alone.
        _audioInit = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // Without the reset, a later start of SDL audio would also get the dummy driver.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (SDL_WasInit(SDL_INIT_AUDIO)) {
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        _mixerOpen = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    if (!_mixerOpen) Log::warning(std::string("Silent audio cannot decode sounds: ") + SDL_GetError());
}

AudioClipPtr SilentAudioBackend::decode(const std::string& clipName, const std::string& bytes, std::string& error) {
    // WAV and MP3 tell their length in their headers: no device, no decoding.
    if (auto seconds = soundLengthFromHeaders(bytes)) return std::make_shared<AudioClip>(clipName, *seconds);
    openMixer();
    // The samples are dropped after measuring, since this backend uses only the clip's name and
    // length.
    return decodeWithMixer(clipName, bytes, false, error);
}

AudioBackend::Voice SilentAudioBackend::start(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip) return 0;
    prune();
    recordPlay(clip->name());
    const Voice v = nextVoice();
    Playing p;
    p.duration = clip->duration();
    p.loop = loop;
    p.startedAt = Time::unscaledTime;
    p.volume = volume;
    _voices[v] = p;
    _last = v;
    return v;
}

void SilentAudioBackend::stop(Voice v) { _voices.erase(v); }

void SilentAudioBackend::pause(Voice v) {
    auto it = _voices.find(v);
    // A sound already at its end cannot be paused. Otherwise prune() would keep its entry, as it
    // does for paused voices.
    if (it == _voices.end() || it->second.paused || !isPlaying(v)) return;
    it->second.paused = true;
    it->second.pausedAt = Time::unscaledTime;
}

// A 3-second clip started at 10, paused at 11 and resumed at 15 gets startedAt 14, so it ends at
// 17: one second before the pause and two after it.
void SilentAudioBackend::resume(Voice v) {
    auto it = _voices.find(v);
    if (it == _voices.end() || !it->second.paused) return;
    // Shift the start so the paused stretch does not count.
    it->second.startedAt += Time::unscaledTime - it->second.pausedAt;
    it->second.paused = false;
}

void SilentAudioBackend::setVolume(Voice v, float volume) {
    if (auto it = _voices.find(v); it != _voices.end()) it->second.volume = volume;
}

bool SilentAudioBackend::isPlaying(Voice v) const {
    auto it = _voices.find(v);
    if (it == _voices.end() || it->second.paused) return false;
    // A looping voice never runs out; only stop() ends it.
    return it->second.loop || Time::unscaledTime - it->second.startedAt < it->second.duration;
}

float SilentAudioBackend::volumeOf(Voice v) const {
    auto it = _voices.find(v);
    return it == _voices.end() ? -1.0f : it->second.volume;
}

void SilentAudioBackend::prune() {
    for (auto it = _voices.begin(); it != _voices.end();) {
        const Playing& p = it->second;
        // Paused voices are kept whatever the clock says, because resume() still needs their
        // times.
        const bool over = !p.loop && !p.paused && Time::unscaledTime - p.startedAt >= p.duration;
        it = over ? _voices.erase(it) : std::next(it);
    }
}

}  // namespace eng
