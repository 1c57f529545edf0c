/*
 * Plays effects and music through SFXMgr and checks the sources it uses, the clips the audio
 * backend reports and the volumes. Clips load asynchronously, so a request is followed by frames
 * before its sound is counted. Looping sources stand for music and one-shot sources for effects;
 * the pool begins with three of the latter and grows when none is free. Switches and volumes come
 * from the stored settings, which tests change before or during play.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/SFXMgr.h"
#include "game/config/AudioCF.h"
#include "tests/framework/ui/UiFixture.h"
#include "tests/engine/audio/TestSound.h"

namespace {

// A silent mono 16-bit WAV of the given length.
std::string wav(float seconds) {
    return testfx::makeWav(seconds, 22050);
}

class SFXMgrTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The files hold WAV data under the .mp3 names the manager asks for. At 2 s they are long
        // enough to be still playing when a test counts them.
        for (const char* n : {"btnClick", "goldget", "typeWriter", "bgMain", "minigame_main"})
            writeAsset(std::string("Assets/Bundles/SFX/") + n + ".mp3", wav(2));
        writeAsset("Assets/Bundles/SFX/chatsound/7.mp3", wav(2));
        sfx = fw::SFXMgr::Create();
        sfx->init(uiRoot, AudioCF());
        // Empties the backend's list so that it holds the sounds started by the test alone.
        eng::AudioBackend::current().clearPlayed();
    }
    const std::vector<std::string>& played() { return eng::AudioBackend::current().played(); }
    // The loop flag selects the kind: true counts music, false counts one-shot effects.
    int playing(bool looping) {
        int n = 0;
        for (auto* s : sfx->sources()) n += s->isPlaying() && s->loop() == looping;
        return n;
    }
    fw::SFXMgr* sfx = nullptr;
};

TEST_F(SFXMgrTest, StartsWithThreeSourcesOnThePlayLocation) {
    EXPECT_EQ(sfx->sources().size(), 3u);
    for (auto* s : sfx->sources()) EXPECT_EQ(s->node(), uiRoot);
}

TEST_F(SFXMgrTest, EffectsAndMusicPlayWhenTheSwitchesAreMissing) {
    sfx->PlayEffect(SFXID::gold);
    sfx->playMusic(SFXID::bgMain, true, 0.5f);
    // A sound played by path is reported under its file name without folder or ending, here 7.
    sfx->playAudio("SFX", "/chatsound/7.mp3", false, 1);
    frames(2);
    EXPECT_EQ(played(), (std::vector<std::string>{"goldget", "bgMain", "7"}));
    EXPECT_EQ(playing(true), 1);
}

TEST_F(SFXMgrTest, SoundSwitchOffSilencesEffectsButNotMusic) {
    // The switch is stored as text. It also covers playAudio() with loop off, while the music
    // request still gets through.
    fw::CacheUtils::saveData("CanPlaySound", "false");
    sfx->PlayEffect(SFXID::btnClick);
    sfx->playAudio("SFX", "/chatsound/7.mp3", false, 1);
    sfx->playMusic(SFXID::bgMain, true, 0.5f);
    frames(2);
    EXPECT_EQ(played(), (std::vector<std::string>{"bgMain"}));
}

TEST_F(SFXMgrTest, MusicSwitchOffSilencesOnlyMusic) {
    fw::CacheUtils::saveData("CanPlayMusic", "false");
    fw::CacheUtils::saveData("CanPlaySound", "true");
    sfx->playMusic(SFXID::bgMain, true, 1);
    sfx->PlayEffect(SFXID::btnClick);
    frames(2);
    EXPECT_EQ(played(), (std::vector<std::string>{"btnClick"}));
}

TEST_F(SFXMgrTest, StopEffectStopsEveryOneShotWhateverTheId) {
    // A frame apart, so the second finds the first source busy and takes another.
    sfx->PlayEffect(SFXID::gold);
    frames(2);
    sfx->PlayEffect(SFXID::typeWriter);
    sfx->playMusic(SFXID::bgMain, true, 1);
    frames(2);
    EXPECT_EQ(playing(false), 2);
    // The id does not select a sound: gold is passed, and the typewriter sound stops too.
    // stopMusic() below likewise ends bgMain though it is given btnClick.
    sfx->stopEffect(SFXID::gold);
    EXPECT_EQ(playing(false), 0);
    EXPECT_EQ(playing(true), 1) << "music goes on";
    sfx->stopMusic(SFXID::btnClick);
    EXPECT_EQ(playing(true), 0);
}

TEST_F(SFXMgrTest, TwoMusicRequestsGiveTwoLoopingSources) {
    sfx->playMusic(SFXID::bgMain, true, 0.5f);
    sfx->playMusic(SFXID::minigame_main, true, 1);
    // Music does not take the one-shot sources, so 3 + 2 makes 5. Two requests within one frame
    // still get a source each.
    frames(2);
    EXPECT_EQ(playing(true), 2);
    EXPECT_EQ(sfx->sources().size(), 5u) << "the three first sources are one-shot ones";
    // Switching music the usual way reuses the stopped looping source.
    sfx->stopMusic(SFXID::bgMain);
    // Stopping ended both tracks. One of their sources is used again, so the pool stays at five
    // and one loop is playing.
    sfx->playMusic(SFXID::bgMain, true, 0.5f);
    frames(2);
    EXPECT_EQ(sfx->sources().size(), 5u);
    EXPECT_EQ(playing(true), 1);
}

TEST_F(SFXMgrTest, PoolGrowsWhenEverySourceIsBusy) {
    for (int i = 0; i < 3; ++i) {
        sfx->PlayEffect(SFXID::gold);
        frames(2);
    }
    EXPECT_EQ(sfx->sources().size(), 3u);
    EXPECT_EQ(playing(false), 3);
    sfx->PlayEffect(SFXID::gold);
    // The fourth source is there as soon as the call returns, before its clip has loaded.
    EXPECT_EQ(sfx->sources().size(), 4u);
    // Requests of one frame share the free source: their one-shots overlap on it.
    sfx->PlayEffect(SFXID::btnClick);
    EXPECT_EQ(sfx->sources().size(), 4u);
}

TEST_F(SFXMgrTest, IdWithoutARowDoesNothing) {
    sfx->PlayEffect(SFXID::zhoubian);
    sfx->playMusic(SFXID::zhoubian, true, 1);
    // Nothing was even requested from the store, so an id without a row costs no load.
    EXPECT_EQ(store->pendingCount(), 0);
    frames(2);
    EXPECT_TRUE(played().empty());
}

TEST_F(SFXMgrTest, PauseAndResumeReachPoolAndRegisteredSources) {
    sfx->playMusic(SFXID::bgMain, true, 1);
    frames(2);
    eng::Node* owner = eng::Node::create("Owner");
    auto* own = owner->addComponent<eng::AudioSource>();
    // Borrows the music clip from the last source, which is the one playMusic() added behind the
    // first three.
    own->setClip(sfx->sources().back()->clip());
    own->setLoop(true);
    sfx->addDynamicSource(owner, own, 0);
    // Registering the source also starts it; the test does not call play itself.
    EXPECT_TRUE(own->isPlaying());
    sfx->pauseAllAudio();
    EXPECT_EQ(playing(true), 0);
    EXPECT_FALSE(own->isPlaying());
    sfx->resumeAllAudio();
    EXPECT_EQ(playing(true), 1);
    EXPECT_TRUE(own->isPlaying());
    // A registered source whose node has gone is skipped.
    eng::Node::destroy(owner);
    frame();
    sfx->pauseAllAudio();
    sfx->resumeAllAudio();
    sfx->stopAllEffect();
}

TEST_F(SFXMgrTest, MusicClipsAreThoseNamedBgm) {
    // The match is case-sensitive and finds Bgm within the name; a null clip counts as not music.
    EXPECT_TRUE(sfx->getIsMusicClip(std::make_shared<eng::AudioClip>("mainBgm", 1)));
    EXPECT_FALSE(sfx->getIsMusicClip(std::make_shared<eng::AudioClip>("bgMain", 1)));
    EXPECT_FALSE(sfx->getIsMusicClip(std::make_shared<eng::AudioClip>("mainbgm", 1)));
    EXPECT_FALSE(sfx->getIsMusicClip(nullptr));
}

// The table's music files carry no "Bgm": started as music they still count as music, so
// stopping every effect (the level-up scene does) leaves the home music playing.
TEST_F(SFXMgrTest, StoppingTheEffectsSparesMusicStartedAsMusic) {
    sfx->playMusic(SFXID::bgMain, true, 0.5f);
    sfx->PlayEffect(SFXID::gold);
    frames(2);
    ASSERT_EQ(playing(true), 1);
    sfx->stopAllEffect();
    EXPECT_EQ(playing(true), 1);
    EXPECT_EQ(playing(false), 0);
    sfx->stopAllMusic();
    EXPECT_EQ(playing(true), 0);
}

}  // namespace

namespace {

// Returns the first looping source found playing, or -1 if there is none, which no expected volume
// equals.
float loopingVolume(fw::SFXMgr* sfx) {
    for (auto* s : sfx->sources())
        if (s->isPlaying() && s->loop()) return s->volume();
    return -1;
}

TEST_F(SFXMgrTest, StoredVolumesScaleWhatStartsAndWhatAlreadyPlays) {
    EXPECT_FLOAT_EQ(fw::SFXMgr::musicVolume(), 1) << "no stored volume: full";
    // Volumes are stored as 0 to 100 and multiplied in: 0.5 * 40 / 100 = 0.2. At 100 the same
    // music returns to 0.5, so the volume asked for is remembered apart from the scaled one.
    fw::CacheUtils::saveData(fw::SFXMgr::kMusicVolumeKey, 40);
    sfx->playMusic(SFXID::bgMain, true, 0.5f);
    frames(2);
    EXPECT_FLOAT_EQ(loopingVolume(sfx), 0.2f) << "the volume asked for times the stored music volume";
    sfx->setMusicVolume(100);
    EXPECT_FLOAT_EQ(loopingVolume(sfx), 0.5f) << "a change reaches the music playing at once";
    sfx->setMusicVolume(250);
    EXPECT_EQ(fw::CacheUtils::getDataInt(fw::SFXMgr::kMusicVolumeKey), 100) << "kept within 0..100";

    sfx->setEffectVolume(30);
    sfx->PlayEffect(SFXID::gold);
    frames(2);
    // Stays at -1 if no effect is playing, so a sound that failed to start cannot pass for a quiet
    // one.
    float effect = -1;
    for (auto* s : sfx->sources())
        if (!s->loop() && s->isPlaying()) effect = s->volume();
    EXPECT_FLOAT_EQ(effect, 0.3f) << "an effect starts at the stored effect volume";
    EXPECT_FLOAT_EQ(loopingVolume(sfx), 0.5f) << "the effect volume leaves the music alone";
}

}  // namespace
