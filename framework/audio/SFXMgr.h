#pragma once
#include <set>
// Music and sound effects by sound-table identifier, and any sound file by group and path.
// Playback goes through a pool of sources on the play location node: a source is reused when
// it is idle and of the right kind (looping for music, one-shot for effects); the pool grows
// when none is free and never shrinks. "CanPlaySound" = "false" in the settings silences
// effects and playAudio, "CanPlayMusic" = "false" silences music; a missing key means on.
// "MusicVolume" and "SoundVolume" (0..100, missing: 100) scale every music and effect; a change
// reaches the sounds already playing at once.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Weak.h"
#include "framework/core/AllSceneSingletonVisible.h"
#include "framework/events/Args.h"
#include "framework/audio/AudioTable.h"
#include "framework/core/TableId.h"

namespace eng {
class AudioSource;
class Node;
}  // namespace eng

namespace fw {

class SFXMgr : public AllSceneSingletonVisible<SFXMgr> {
public:
    static constexpr const char* kSoundKey = "CanPlaySound";
    static constexpr const char* kMusicKey = "CanPlayMusic";
    static constexpr const char* kMusicVolumeKey = "MusicVolume";
    static constexpr const char* kEffectVolumeKey = "SoundVolume";

    // The stored volumes, 0..1.
    static float musicVolume();
    static float effectVolume();
    // Stores a volume (0..100) and applies it to what plays now.
    void setMusicVolume(int percent);
    void setEffectVolume(int percent);
    // The table row of the button click (the game's SFXID::btnClick).
    static constexpr int kButtonClick = 0;

    std::vector<eng::Weak<eng::AudioSource>> _audioSources;
    std::map<const void*, std::vector<eng::Weak<eng::AudioSource>>> dynamicSourceDict;
    // Names of the clips played through playMusic since init.
    std::set<std::string> musicClipNames;
    eng::Weak<eng::Node> playLocation;
    AudioTable audioCF;

    void init(eng::Node* playLocation, AudioTable audioCF);

    void PlayEffect(TableId sfxid);
    void ButtonClickEffect() { PlayEffect(kButtonClick); }
    void playMusic(TableId sfxid, bool loop = true, float volume = 1.0f);
    void playAudio(const std::string& bundleName, const std::string& path, bool loop = false, float volume = 1.0f);
    // Both stop every source of their kind; the identifier does not choose.
    void stopEffect(TableId sfxid);
    void stopMusic(TableId sfxid);
    void stopAllEffect();
    void stopAllMusic();
    bool getIsMusicClip(const eng::AudioClipPtr& clip) const;
    void pauseAllAudio();
    void resumeAllAudio();

    // playType 0 plays the source; 1 plays paramlist[0] (an AudioClipPtr object) once at
    // volume paramlist[1]; anything else only registers.
    void addDynamicSource(const void* target, eng::AudioSource* source, int playType, const Args& paramlist = {});

    eng::AudioSource* FindFreeAudioSource(bool isMusic);
    void LoadAndPlayAudioClip(const std::string& bundleName, const std::string& path, eng::AudioSource* source, bool loop);

    // Live pool sources, in pool order (tests and the scenario runner).
    std::vector<eng::AudioSource*> sources() const;

private:
    static bool switchOff(const char* key);
    static float storedVolume(const char* key);
    // Each music source's volume before the player's music volume (what playMusic was asked).
    std::map<const eng::AudioSource*, float> _musicBase;
    void applyVolumes();
    eng::AudioSource* addSource();
    template <class F>
    void forEachSource(F&& f, bool includeDynamic);
};

}  // namespace fw
