/*
 * Turns the calls on a source into voices of the current backend, which is looked up on each call
 * and not stored. The clip has a single voice in _voice, while every one-shot gets its own entry
 * in _oneShots. Stop, pause, resume and volume changes are applied to both.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/assets/Props.h"

namespace eng {

void AudioSource::setVolume(float v) {
    _volume = std::clamp(v, 0.0f, 1.0f);
    AudioBackend& b = AudioBackend::current();
    if (_voice) b.setVolume(_voice, _volume);
    // Each one-shot keeps its scale so that its relative loudness survives a volume change: source
    // volume 0.5 and scale 0.4 give 0.2.
    for (const auto& s : _oneShots) b.setVolume(s.voice, _volume * s.scale);
}

void AudioSource::play() {
    AudioBackend& b = AudioBackend::current();
    if (_voice) b.stop(_voice);
    _voice = 0;
    _paused = false;
    if (_clip) _voice = b.start(_clip, _volume, _loop);
}

void AudioSource::playOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) return;
    // Finished one-shots are dropped only here, which keeps the list from growing with every sound
    // played.
    pruneOneShots();
    const float scale = std::max(0.0f, volumeScale);
    const AudioBackend::Voice v = AudioBackend::current().start(clip, std::clamp(_volume * scale, 0.0f, 1.0f), false);
    // Voice 0 means nothing started, so there is nothing to track.
    if (v) _oneShots.push_back({v, scale});
}

void AudioSource::stop() {
    AudioBackend& b = AudioBackend::current();
    if (_voice) b.stop(_voice);
    _voice = 0;
    for (const auto& s : _oneShots) b.stop(s.voice);
    _oneShots.clear();
    _paused = false;
}

void AudioSource::pause() {
    AudioBackend& b = AudioBackend::current();
    if (_voice) b.pause(_voice);
    for (const auto& s : _oneShots) b.pause(s.voice);
    _paused = true;
}

void AudioSource::resume() {
    if (!_paused) return;
    AudioBackend& b = AudioBackend::current();
    if (_voice) b.resume(_voice);
    for (const auto& s : _oneShots) b.resume(s.voice);
    _paused = false;
}

bool AudioSource::isPlaying() const {
    AudioBackend& b = AudioBackend::current();
    if (_voice && b.isPlaying(_voice)) return true;
    return std::any_of(_oneShots.begin(), _oneShots.end(), [&](const OneShot& s) { return b.isPlaying(s.voice); });
}

void AudioSource::pruneOneShots() {
    AudioBackend& b = AudioBackend::current();
    // A paused one-shot is kept so that resume() can continue it.
    std::erase_if(_oneShots, [&](const OneShot& s) { return !_paused && !b.isPlaying(s.voice); });
}

void AudioSource::readProps(const Props& props) {
    _loop = props.getBool("loop", _loop);
    // Goes through setVolume so that a template value is clamped and also reaches voices already
    // sounding.
    setVolume(props.getFloat("volume", _volume));
}

}  // namespace eng
