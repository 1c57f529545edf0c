#pragma once
// A sound player on a node: one clip of its own (looping or not) plus any number of overlapping
// one-shots. It is playing while its clip or any of its one-shots still sounds.
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    const AudioClipPtr& clip() const { return _clip; }
    void setClip(AudioClipPtr c) { _clip = std::move(c); }
    bool loop() const { return _loop; }
    void setLoop(bool on) { _loop = on; }
    float volume() const { return _volume; }
    // Also changes the sounds playing now.
    void setVolume(float v);

    // Starts the clip from its beginning (a clip already playing restarts).
    void play();
    // Plays `clip` once over whatever else plays, at this source's volume times `volumeScale`.
    void playOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void stop();
    void pause();
    void resume();
    bool isPlaying() const;
    bool isPaused() const { return _paused; }

    // Template values: "loop" (bool), "volume" (0..1).
    void readProps(const Props& props) override;
    void onDestroyed() override { stop(); }

private:
    void pruneOneShots();
    AudioClipPtr _clip;
    bool _loop = false;
    float _volume = 1;
    bool _paused = false;
    AudioBackend::Voice _voice = 0;
    struct OneShot {
        AudioBackend::Voice voice;
        float scale;
    };
    std::vector<OneShot> _oneShots;
};

}  // namespace eng
