#pragma once
// A decoded sound: its name (file name without folder and extension, e.g. "goldget"), its length
// in seconds and, when a mixer is open, the mixer's decoded samples.
#include <memory>
#include <string>

struct Mix_Chunk;

namespace eng {

class AudioClip {
public:
    AudioClip(std::string name, double durationSeconds, Mix_Chunk* chunk = nullptr)
        : _name(std::move(name)), _duration(durationSeconds), _chunk(chunk) {}
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return _name; }
    double duration() const { return _duration; }
    Mix_Chunk* chunk() const { return _chunk; }

    // "Assets/Bundles/SFX/story/car1.mp3" -> "car1".
    static std::string nameFromPath(const std::string& path);

private:
    std::string _name;
    double _duration = 0;
    Mix_Chunk* _chunk = nullptr;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace eng
