#pragma once
// Where sources send their sounds. Two kinds: the SDL mixer (window runs) and a silent one
// (headless runs and tests) that plays nothing but keeps time, so a playing state behaves.
// Every play is recorded by clip name, so a test or the scenario runner can ask what a screen
// played. One backend is current; the app chooses it at start.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

class AudioBackend {
public:
    // A playing sound. 0 is "no voice"; ids are never reused.
    using Voice = long long;

    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    // Decodes the bytes of a sound file (WAV, MP3, OGG...) into a clip named `clipName`.
    // Main thread. Returns null and sets `error` when the bytes are not a sound.
    virtual AudioClipPtr decode(const std::string& clipName, const std::string& bytes, std::string& error) = 0;

    // Starts `clip`; records its name in played(). Volume 0..1.
    virtual Voice start(const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void stop(Voice v) = 0;
    virtual void pause(Voice v) = 0;
    virtual void resume(Voice v) = 0;
    virtual void setVolume(Voice v, float volume) = 0;
    // Sounding now: started, not stopped, not paused, not at its end.
    virtual bool isPlaying(Voice v) const = 0;

    // Names of the clips played since the last clear, in order.
    const std::vector<std::string>& played() const { return _played; }
    void clearPlayed() { _played.clear(); }

    // The current backend; a silent one until the app installs another.
    static AudioBackend& current();
    static void install(std::unique_ptr<AudioBackend> backend);
    // For window runs: the mixer when a sound device opens, otherwise the silent backend (with
    // one log line saying why).
    static std::unique_ptr<AudioBackend> openForWindow();

protected:
    void recordPlay(const std::string& clipName) { _played.push_back(clipName); }
    static Voice nextVoice();
    // Decodes with the mixer that is open now; the length follows from the mixer's format.
    static AudioClipPtr decodeWithMixer(const std::string& clipName, const std::string& bytes, bool keepChunk,
                                        std::string& error);

private:
    std::vector<std::string> _played;
};

}  // namespace eng
