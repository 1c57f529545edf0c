#pragma once
// A sound: its name (file name without folder and extension, e.g. "goldget"), its length in
// seconds and, when a mixer is open, either the mixer's decoded samples (effects) or the file's
// bytes, decoded as they play (long sounds such as music).
#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class AudioClip {
public:
    AudioClip(std::string name, double durationSeconds, Mix_Chunk* chunk = nullptr)
        : _name(std::move(name)), _duration(durationSeconds), _chunk(chunk) {}
    // A sound streamed from its file's bytes: `open` makes the mixer's stream over `encoded`, which
    // the clip keeps for as long as the stream lives.
    static std::shared_ptr<AudioClip> streamed(std::string name, double durationSeconds, std::string encoded,
                                               Mix_Music* (*open)(const std::string& bytes));
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return _name; }
    double duration() const { return _duration; }
    Mix_Chunk* chunk() const { return _chunk; }
    Mix_Music* music() const { return _music; }

    // "Assets/Bundles/SFX/story/car1.mp3" -> "car1".
    static std::string nameFromPath(const std::string& path);

private:
    std::string _name;
    double _duration = 0;
    Mix_Chunk* _chunk = nullptr;
    std::string _encoded;  // a streamed sound's file bytes
    Mix_Music* _music = nullptr;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace eng
