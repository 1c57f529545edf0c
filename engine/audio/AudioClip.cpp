#include "engine/audio/AudioClip.h"

#include <SDL2/SDL_mixer.h>

namespace eng {

std::shared_ptr<AudioClip> AudioClip::streamed(std::string name, double durationSeconds, std::string encoded,
                                               Mix_Music* (*open)(const std::string& bytes)) {
    auto clip = std::make_shared<AudioClip>(std::move(name), durationSeconds);
    clip->_encoded = std::move(encoded);
    clip->_music = open(clip->_encoded);
    return clip->_music ? clip : nullptr;
}

AudioClip::~AudioClip() {
    // Freeing halts any channel still playing the chunk; safe after the mixer closed too.
    if (_chunk) Mix_FreeChunk(_chunk);
    // The stream reads the bytes: it goes first.
    if (_music) Mix_FreeMusic(_music);
}

std::string AudioClip::nameFromPath(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = file.find_last_of('.');
    if (dot != std::string::npos && dot > 0) file.resize(dot);
    return file;
}

}  // namespace eng
