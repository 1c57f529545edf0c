/*
 * Plays table sounds and loose files through a growing pool of sources, held weakly because their
 * nodes may be destroyed at any time. A play call checks the on/off setting, takes an idle source
 * and starts a load; the sound begins only when the clip arrives. The loop flag sorts sources into
 * music and effects for reuse, for volume changes and for stopMusic and stopEffect, while
 * stopAllMusic and stopAllEffect go by the clip's name. Sources registered by other objects sit in
 * a separate dictionary, outside the pool.
 */
#include "framework/audio/SFXMgr.h"

#include <algorithm>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/assets/ResLoader.h"
#include "framework/records/CacheUtils.h"

namespace fw {

// Only the exact text "false" turns a kind off; a missing key or another value leaves it on.
bool SFXMgr::switchOff(const char* key) {
    const auto v = CacheUtils::getData(key);
    return v && *v == "false";
}

void SFXMgr::init(eng::Node* location, AudioTable cf) {
    // Set before the addSource calls below, which put the new sources on this node.
    playLocation = location;
    audioCF = std::move(cf);
    _audioSources.clear();
    dynamicSourceDict.clear();
    musicClipNames.clear();
    _musicBase.clear();
    for (int i = 0; i < 3; ++i) addSource();
}

eng::AudioSource* SFXMgr::addSource() {
    eng::Node* where = playLocation.get();
    if (!where) where = node();  // init not called yet: keep the sources on the service itself
    auto* s = where->addComponent<eng::AudioSource>();
    // A new source starts as a one-shot one; it joins the music kind when a looping clip is set on
    // it.
    s->setLoop(false);
    s->setVolume(1);
    _audioSources.emplace_back(s);
    return s;
}

std::vector<eng::AudioSource*> SFXMgr::sources() const {
    std::vector<eng::AudioSource*> out;
    for (auto& w : _audioSources)
        if (auto* s = w.get()) out.push_back(s);
    return out;
}

eng::AudioSource* SFXMgr::FindFreeAudioSource(bool isMusic) {
    // Both conditions matter: an idle music source is not lent to an effect, so the pool may grow
    // while some sources are idle.
    for (auto& w : _audioSources)
        if (auto* s = w.get(); s && !s->isPlaying() && s->loop() == isMusic) return s;
    return addSource();
}

void SFXMgr::LoadAndPlayAudioClip(const std::string& bundleName, const std::string& path, eng::AudioSource* source,
                                  bool loop) {
    ResLoader* loader = ResLoader::Instance();
    if (!loader) return;
    // Held weakly, since the load ends on a later frame and the source may be gone by then.
    eng::Weak<eng::AudioSource> target(source);
    loader->LoadRes<eng::AudioClipPtr>(bundleName, path, [target, path, loop](const eng::AudioClipPtr& clip) {
        eng::AudioSource* s = target.get();
        if (!s) return;  // its node went away while the sound was loading
        if (!clip) {
            eng::Log::error("Failed to load AudioClip from path: " + path);
            return;
        }
        if (!loop) {
            s->playOneShot(clip);
        } else {
            s->setClip(clip);
            s->setLoop(true);
            s->play();
        }
    });
}

void SFXMgr::PlayEffect(TableId sfxid) {
    if (switchOff(kSoundKey)) return;
    const AudioConf* row = audioCF.find(sfxid);
    if (!row) return;
    eng::AudioSource* s = FindFreeAudioSource(false);
    s->setLoop(false);
    s->setVolume(effectVolume());
    LoadAndPlayAudioClip(row->address, row->path, s, false);
}

void SFXMgr::playMusic(TableId sfxid, bool loop, float volume) {
    if (switchOff(kMusicKey)) return;
    const AudioConf* row = audioCF.find(sfxid);
    if (!row) return;
    ResLoader* loader = ResLoader::Instance();
    if (!loader) return;
    eng::AudioSource* s = FindFreeAudioSource(true);
    s->stop();
    eng::Weak<eng::AudioSource> target(s);
    // Copied, because the callback runs later and init may have replaced the table row by then.
    const std::string path = row->path;
    eng::Weak<SFXMgr> self(this);
    loader->LoadRes<eng::AudioClipPtr>(row->address, path, [self, target, path, loop, volume](const eng::AudioClipPtr& clip) {
        eng::AudioSource* src = target.get();
        if (!src) return;
        if (!clip) {
            eng::Log::error("Failed to load AudioClip from path: " + path);
            return;
        }
        if (SFXMgr* m = self.get()) {
            // Remembered by name so that getIsMusicClip recognises this clip even without "Bgm" in
            // it.
            m->musicClipNames.insert(clip->name());
            m->_musicBase[src] = volume;
        }
        src->setClip(clip);
        src->setLoop(loop);
        // The setting is read when the clip arrives, so a change made during the load is included.
        src->setVolume(volume * musicVolume());
        src->play();
    });
}

void SFXMgr::playAudio(const std::string& bundleName, const std::string& path, bool loop, float volume) {
    if (switchOff(kSoundKey)) return;
    eng::AudioSource* s = FindFreeAudioSource(false);
    s->stop();
    s->setLoop(false);
    s->setVolume(volume * effectVolume());
    LoadAndPlayAudioClip(bundleName, path, s, loop);
}

float SFXMgr::storedVolume(const char* key) {
    const int v = CacheUtils::getDataInt(key);
    // A negative number counts as full volume and anything above 100 is capped: 35 gives 0.35, 250
    // gives 1.0.
    return v < 0 ? 1.0f : static_cast<float>(std::min(v, 100)) / 100.0f;
}

float SFXMgr::musicVolume() { return storedVolume(kMusicVolumeKey); }
float SFXMgr::effectVolume() { return storedVolume(kEffectVolumeKey); }

void SFXMgr::setMusicVolume(int percent) {
    // Saved first, because applyVolumes reads the stored value back. Out-of-range input is
    // clamped: 150 is stored as 100.
    CacheUtils::saveData(kMusicVolumeKey, std::clamp(percent, 0, 100));
    applyVolumes();
}

void SFXMgr::setEffectVolume(int percent) {
    CacheUtils::saveData(kEffectVolumeKey, std::clamp(percent, 0, 100));
    applyVolumes();
}

// Music sources keep the volume they were asked for times the music volume; the effects' pool
// sources take the effect volume, sounds already playing included.
void SFXMgr::applyVolumes() {
    const float music = musicVolume(), effects = effectVolume();
    for (auto& w : _audioSources) {
        eng::AudioSource* s = w.get();
        if (!s) continue;
        if (s->loop()) {
            auto base = _musicBase.find(s);
            // Scaling starts from the requested volume, not the current one, so repeated changes
            // do not add up: asked for 0.5 with the setting at 40, the source gets 0.2.
            s->setVolume((base != _musicBase.end() ? base->second : 1.0f) * music);
        } else {
            s->setVolume(effects);
        }
    }
}

// Calls f with each live source and a flag telling whether it is a registered one. f must not add
// sources, since that would change the lists while they are walked.
template <class F>
void SFXMgr::forEachSource(F&& f, bool includeDynamic) {
    for (auto& w : _audioSources)
        if (auto* s = w.get()) f(*s, false);
    if (!includeDynamic) return;
    for (auto& [owner, list] : dynamicSourceDict)
        for (auto& w : list)
            if (auto* s = w.get()) f(*s, true);  // sources that no longer exist are skipped
}

void SFXMgr::stopEffect(TableId) {
    forEachSource([](eng::AudioSource& s, bool) { if (!s.loop() && s.isPlaying()) s.stop(); }, false);
}

void SFXMgr::stopMusic(TableId) {
    forEachSource([](eng::AudioSource& s, bool) { if (s.loop() && s.isPlaying()) s.stop(); }, false);
}

void SFXMgr::stopAllEffect() {
    // Registered sources stop whatever they play; a pool source is spared when its clip counts as
    // music.
    forEachSource([this](eng::AudioSource& s, bool dynamic) { if (dynamic || !getIsMusicClip(s.clip())) s.stop(); }, true);
}

void SFXMgr::stopAllMusic() {
    forEachSource([this](eng::AudioSource& s, bool) { if (getIsMusicClip(s.clip())) s.stop(); }, false);
}

bool SFXMgr::getIsMusicClip(const eng::AudioClipPtr& clip) const {
    // Music files are named with "Bgm"; our table's music ("bgMain", ...) is not, so a clip
    // that was started as music counts as music too, and stopping the effects spares it.
    return clip && (clip->name().find("Bgm") != std::string::npos || musicClipNames.count(clip->name()) != 0);
}

void SFXMgr::pauseAllAudio() {
    forEachSource([](eng::AudioSource& s, bool) { s.pause(); }, true);
}

void SFXMgr::resumeAllAudio() {
    forEachSource([](eng::AudioSource& s, bool) { s.resume(); }, true);
}

void SFXMgr::addDynamicSource(const void* target, eng::AudioSource* source, int playType, const Args& paramlist) {
    if (!source) return;
    // The target serves only as a key to group sources and is never dereferenced.
    auto& list = dynamicSourceDict[target];
    bool known = false;
    // Registering a source again adds no second entry, but the play request below is still carried
    // out.
    for (auto& w : list) known = known || w.get() == source;
    if (!known) list.emplace_back(source);
    if (playType == 0) {
        source->play();
    } else if (playType == 1) {
        if (const auto* clip = paramlist.getObject<eng::AudioClipPtr>(0); clip && *clip)
            source->playOneShot(*clip, paramlist.getFloat(1) * effectVolume());
    }
}

}  // namespace fw
