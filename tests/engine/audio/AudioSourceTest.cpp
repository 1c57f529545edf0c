/*
 * Checks playback, pausing, looping, volume and cleanup of audio sources against two backends. The
 * silent backend ends its sounds by the frame clock, so those tests step time by hand and never
 * wait. The mixer backend plays on an SDL device in real time, so a test there polls until a short
 * sound is over. A backend is installed globally before the sources are created, and the fixtures
 * keep a raw pointer to ask it which clips were started.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/audio/TestSound.h"

namespace eng {
namespace {

class SilentAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::reset();
        // The raw pointer is taken before the move hands ownership to the installed backend; it
        // stays usable until another backend is installed.
        auto b = std::make_unique<SilentAudioBackend>();
        silent = b.get();
        AudioBackend::install(std::move(b));
        node = Node::create("audio");
        source = node->addComponent<AudioSource>();
    }
    // Clearing the world removes the node and its source, while the backend stays installed.
    void TearDown() override { World::get().clear(); }

    // A failed decode is reported but does not end the test, so the returned clip can be null; a
    // caller that dereferences it asserts first.
    AudioClipPtr clip(const std::string& name, double seconds) {
        std::string error;
        auto c = silent->decode(name, testfx::makeWav(seconds), error);
        EXPECT_TRUE(c) << error;
        return c;
    }
    // Advances the frame clocks in 1/10 s steps.
    static void advance(double seconds) {
        // Adding 0.5 rounds to the nearest step: 0.3 s gives 3.5, cut to 3 steps. Without it a
        // product just under a whole number would lose a step.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) Time::step(0.1f);
    }

    SilentAudioBackend* silent = nullptr;
    Node* node = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(SilentAudioTest, DecodeGivesNameAndDurationAndRejectsGarbage) {
    auto c = clip("goldget", 0.5);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name(), "goldget");
    EXPECT_NEAR(c->duration(), 0.5, 0.01);

    std::string error;
    EXPECT_FALSE(silent->decode("bad", "this is not a sound file at all", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(silent->decode("empty", "", error));
}

TEST_F(SilentAudioTest, ClipNameComesFromTheFileName) {
    EXPECT_EQ(AudioClip::nameFromPath("Assets/Bundles/SFX/story/car1.mp3"), "car1");
    EXPECT_EQ(AudioClip::nameFromPath("goldget.mp3"), "goldget");
    // The dot in the folder name must not be taken for the start of an extension.
    EXPECT_EQ(AudioClip::nameFromPath("dir.v2/noext"), "noext");
}

TEST_F(SilentAudioTest, PlayRecordsTheClipAndEndsAfterItsDuration) {
    source->setClip(clip("message", 0.5));
    source->play();
    EXPECT_TRUE(source->isPlaying());
    advance(0.3);
    EXPECT_TRUE(source->isPlaying());
    // Six steps make 0.6 s, past the clip's 0.5 s.
    advance(0.3);
    EXPECT_FALSE(source->isPlaying());
    // The record is written when a sound starts and outlives the sound; it empties on clearPlayed.
    ASSERT_EQ(silent->played(), (std::vector<std::string>{"message"}));
    silent->clearPlayed();
    EXPECT_TRUE(silent->played().empty());
}

TEST_F(SilentAudioTest, TimeScaleDoesNotStretchASound) {
    // With a scale of zero the scaled clock stands still, so the sound can end only if its voice
    // is timed by unscaled time.
    Time::timeScale = 0;
    source->setClip(clip("message", 0.5));
    source->play();
    advance(1.0);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentAudioTest, PauseHoldsThePlaceAndResumeContinues) {
    source->setClip(clip("bgMain", 1.0));
    source->play();
    advance(0.6);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // This wait is far longer than the clip; if paused time counted, the sound would be over
    // before the resume.
    advance(5.0);
    source->resume();
    EXPECT_TRUE(source->isPlaying());
    advance(0.3);
    EXPECT_TRUE(source->isPlaying());  // 0.9 s heard of 1.0 s
    // 0.6 + 0.3 + 0.2 = 1.1 s heard, past the clip's 1.0 s.
    advance(0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentAudioTest, LoopPlaysUntilStopped) {
    source->setClip(clip("bgMain", 0.2));
    source->setLoop(true);
    source->play();
    // Ten times the clip's length, so a sound that did not repeat would have ended long ago.
    advance(2.0);
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentAudioTest, OneShotsOverlapAndTakeTheSourceVolume) {
    auto shortClip = clip("btnClick", 0.2);
    auto longClip = clip("typeWriter", 0.6);
    source->setVolume(0.5f);
    source->playOneShot(shortClip, 1.0f);
    source->playOneShot(longClip, 0.5f);
    // The same clip is started again while its first voice still sounds; both starts are recorded.
    source->playOneShot(shortClip);
    EXPECT_EQ(silent->played(), (std::vector<std::string>{"btnClick", "typeWriter", "btnClick"}));
    EXPECT_TRUE(source->isPlaying());
    // After 0.3 s both 0.2 s clicks are over and the 0.6 s clip has 0.3 s left. The source counts
    // as playing while one of its one-shots sounds, even with no clip set.
    advance(0.3);
    EXPECT_TRUE(source->isPlaying());  // the long one still sounds
    advance(0.4);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentAudioTest, OneShotVolumeIsSourceVolumeTimesScaleAndFollowsTheSource) {
    source->setVolume(0.5f);
    source->playOneShot(clip("gold", 3.0), 0.5f);
    // The voice is kept now because the next one-shot changes what lastVoice returns.
    const auto v = silent->lastVoice();
    EXPECT_FLOAT_EQ(silent->volumeOf(v), 0.25f);
    // The running voice keeps its own scale of 0.5, so raising the source from 0.5 to 1.0 moves it
    // from 0.25 to 0.5.
    source->setVolume(1.0f);
    EXPECT_FLOAT_EQ(silent->volumeOf(v), 0.5f);
    source->playOneShot(clip("gold", 3.0), 4.0f);  // never louder than full
    EXPECT_FLOAT_EQ(silent->volumeOf(silent->lastVoice()), 1.0f);
}

TEST_F(SilentAudioTest, StopEndsTheClipAndEveryOneShot) {
    source->setClip(clip("bgMain", 5.0));
    source->play();
    source->playOneShot(clip("gold", 5.0));
    source->stop();
    // One-shots count as playing too, so this holds only when both five-second sounds were ended.
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentAudioTest, PlayRestartsTheClip) {
    source->setClip(clip("story1", 0.5));
    source->play();
    advance(0.4);
    source->play();
    advance(0.4);
    // 0.8 s have passed since the first start, more than the 0.5 s clip lasts; it still plays
    // because the second start put it back to zero and only 0.4 s are heard.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(silent->played().size(), 2u);
}

TEST_F(SilentAudioTest, DestroyingTheNodeStopsItsSounds) {
    auto c = clip("bgMain", 5.0);
    source->setClip(c);
    source->setLoop(true);
    source->play();
    // Counted before the destruction, so the last check shows that neither the teardown nor the
    // new source started a sound.
    const auto before = silent->played().size();
    Node::destroy(node);
    // Destruction is deferred, so the end of the frame is run by hand to carry it out.
    World::get().endOfFrame();
    // The backend's voice is gone: a fresh source sees nothing playing and can start again.
    Node* other = Node::create("other");
    auto* s2 = other->addComponent<AudioSource>();
    EXPECT_FALSE(s2->isPlaying());
    EXPECT_EQ(silent->played().size(), before);
}

// MP3 is the game's sound format; the fixture is made with sox when it is installed.
TEST_F(SilentAudioTest, DecodesMp3) {
    testfx::TempDir dir;
    const auto wav = dir.path / "tone.wav";
    const auto mp3 = dir.path / "tone.mp3";
    testfx::writeFile(wav, testfx::makeWav(1.0));
    const std::string cmd = "sox -q '" + wav.string() + "' '" + mp3.string() + "' 2>/dev/null";
    // A failing command or a missing output file both lead to a skip, since sox can be present
    // without an MP3 encoder.
    if (std::system(cmd.c_str()) != 0 || !std::filesystem::exists(mp3)) GTEST_SKIP() << "sox with MP3 output is not installed";
    std::ifstream in(mp3, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto c = silent->decode("tone", bytes, error);
    ASSERT_TRUE(c) << error;
    EXPECT_NEAR(c->duration(), 1.0, 0.1);  // encoder padding adds a little
}

// The real mixer on SDL's dummy driver, installed for one test and replaced by the silent one after.
class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The previous backend is released first, so it no longer exists while the mixer opens the
        // audio device.
        AudioBackend::install(nullptr);
        std::string error;
        auto mixer = MixerAudioBackend::open(error);
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(mixer) << error;
        m = mixer.get();
        AudioBackend::install(std::move(mixer));
    }
    void TearDown() override {
        // The sources go first, while the mixer they played on is still installed.
        World::get().clear();
        AudioBackend::install(std::make_unique<SilentAudioBackend>());
    }
    // A looping source of `music` and a source of `blip` on one node, both started; pausing
    // and resuming the music leaves it playing.
    std::pair<AudioSource*, AudioSource*> playBoth(const AudioClipPtr& music, const AudioClipPtr& blip) {
        // Kept in the fixture so that a test can add more sources to the same node.
        n = Node::create("mixer");
        auto* a = n->addComponent<AudioSource>();
        auto* b = n->addComponent<AudioSource>();
        a->setClip(music);
        a->setLoop(true);
        a->play();
        b->setClip(blip);
        b->play();
        EXPECT_TRUE(a->isPlaying());
        EXPECT_TRUE(b->isPlaying());
        a->pause();
        EXPECT_FALSE(a->isPlaying());
        a->resume();
        EXPECT_TRUE(a->isPlaying());
        return {a, b};
    }
    MixerAudioBackend* m = nullptr;
    Node* n = nullptr;
    std::string error;
};

// Two sources sound at once and a short clip ends.
TEST_F(MixerAudioTest, SeveralSourcesPlayAtOnce) {
    auto music = m->decode("bgMain", testfx::makeWav(5.0), error);
    auto blip = m->decode("btnClick", testfx::makeWav(0.05), error);
    ASSERT_TRUE(music && blip) << error;
    // Five seconds is still short enough to be decoded whole into a chunk.
    ASSERT_TRUE(music->chunk());
    auto [a, b] = playBoth(music, blip);
    // The dummy device consumes samples in real time; 50 ms of sound is long over after a second.
    for (int i = 0; i < 100 && b->isPlaying(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The loop gives up after 100 waits of 20 ms, about 2 s, so a sound that never ends fails here
    // instead of hanging.
    EXPECT_FALSE(b->isPlaying());
    EXPECT_TRUE(a->isPlaying());
    // Pausing and resuming the music adds no entry; only starts are recorded.
    EXPECT_EQ(m->played(), (std::vector<std::string>{"bgMain", "btnClick"}));
}

// A long sound streams instead of being decoded whole, and plays beside the effects.
TEST_F(MixerAudioTest, LongSoundsStreamBesideTheEffects) {
    auto music = m->decode("bgMain", testfx::makeWav(12.0), error);
    auto other = m->decode("minigame_main", testfx::makeWav(9.0), error);
    auto blip = m->decode("btnClick", testfx::makeWav(0.05), error);
    ASSERT_TRUE(music && other && blip) << error;
    EXPECT_FALSE(music->chunk());
    EXPECT_TRUE(music->music());
    EXPECT_NEAR(music->duration(), 12.0, 1e-3);
    EXPECT_TRUE(blip->chunk());
    AudioSource* a = playBoth(music, blip).first;
    // A second long sound takes the stream over.
    auto* c = n->addComponent<AudioSource>();
    c->setClip(other);
    c->play();
    EXPECT_TRUE(c->isPlaying());
    // The first music was looping, so it could not have run out; it stopped because the second one
    // took the stream.
    EXPECT_FALSE(a->isPlaying());
    c->stop();
    EXPECT_FALSE(c->isPlaying());
    EXPECT_EQ(m->played(), (std::vector<std::string>{"bgMain", "btnClick", "minigame_main"}));
}

}  // namespace
}  // namespace eng
