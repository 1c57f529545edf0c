/*
 * Holds the process-wide current backend and the helpers its implementations share: voice
 * numbering and decoding through whichever mixer is open. current() creates a silent backend on
 * first use when none is installed. openForWindow() only builds a backend, which takes effect once
 * it is passed to install().
 */
#include "engine/audio/AudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
std::unique_ptr<AudioBackend>& slot() {
    static std::unique_ptr<AudioBackend> b;
    return b;
}
}  // namespace

AudioBackend& AudioBackend::current() {
    if (!slot()) slot() = std::make_unique<SilentAudioBackend>();
    return *slot();
}

void AudioBackend::install(std::unique_ptr<AudioBackend> backend) {
    // The old backend closes its device before the new one opens its own.
    slot().reset();
    slot() = std::move(backend);
}

std::unique_ptr<AudioBackend> AudioBackend::openForWindow() {
    std::string error;
    if (auto mixer = MixerAudioBackend::open(error)) return mixer;
    Log::warning("No sound device (" + error + "), playing silently");
    return std::make_unique<SilentAudioBackend>();
}

AudioBackend::Voice AudioBackend::nextVoice() {
    // One counter serves all backends, so a voice id kept from a replaced backend cannot match a
    // voice of the new one. Counting starts at 1, which leaves 0 free for "no voice".
    static Voice next = 0;
    return ++next;
}

AudioClipPtr AudioBackend::decodeWithMixer(const std::string& clipName, const std::string& bytes, bool keepChunk,
                                           std::string& error) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&freq, &format, &channels) == 0) {
        error = "the audio mixer is not open";
        return nullptr;
    }
    if (bytes.empty()) {
        error = "empty sound file";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The mixer leaks the stream on some failures when asked to free it: close it here.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!chunk) {
        error = std::string("not a sound the mixer can decode: ") + Mix_GetError();
        return nullptr;
    }
    // The mixer converts samples to its own output format on load, so the length follows from that
    // format and not the file's: 44100 Hz, 2 channels and 16 bits make 176400 bytes per second,
    // and an alen of 352800 is 2 seconds.
    const double bytesPerSecond = static_cast<double>(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    const double duration = bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0.0;
    if (!keepChunk) {
        Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
    return std::make_shared<AudioClip>(clipName, duration, chunk);
}

}  // namespace eng
