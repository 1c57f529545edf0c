/*
 * Plays the opening story in virtual time and checks when sounds, panels and the skip button
 * appear and that the game starts exactly once. Starting the game goes through the static hook
 * StoryAnimation::startGame, which SetUp replaces with a counter. The run lengths in the tests are
 * chosen around the timeline's total of 27.8 seconds.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Canvas.h"
#include "game/ui/story/StoryAnimation.h"
#include "tests/game/rewards/RewardsFixture.h"
#include "tests/engine/audio/TestSound.h"

namespace {

using rewardtest::RewardsFixture;

// A silent mono 16-bit WAV of the given length.
std::string wav(float seconds) {
    return testfx::makeWav(seconds, 8000);
}

class StoryTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        copyTemplate("StoryAnimation");
        // The files hold WAV data under .mp3 names. The first music bed lasts 30 seconds, so it is
        // still sounding when the skip test presses the button after about five.
        writeAsset("Assets/Bundles/SFX/story1.mp3", wav(30));
        writeAsset("Assets/Bundles/SFX/story2.mp3", wav(15));
        writeAsset("Assets/Bundles/SFX/story/openDoor.mp3", wav(1));
        for (int i = 1; i <= 8; ++i) writeAsset("Assets/Bundles/SFX/story/" + std::to_string(i) + ".mp3", wav(2));
        for (int i = 1; i <= 3; ++i) writeAsset("Assets/Bundles/SFX/story/car" + std::to_string(i) + ".mp3", wav(1));
        StoryAnimation::startGame = [this] { ++starts; };
    }
    void TearDown() override {
        // The hook captures this fixture, so it must be cleared before the fixture goes away.
        StoryAnimation::startGame = nullptr;
        RewardsFixture::TearDown();
    }
    int playingSources() const {
        int n = 0;
        for (auto* s : sfx->sources()) n += s->isPlaying();
        return n;
    }
    int starts = 0;
};

// The waits are floats, so their sum is compared with a small tolerance.
TEST(StoryTimeline, WaitsAddUpToTheStoryLength) { EXPECT_NEAR(StoryAnimation::totalLength(), 27.8f, 1e-4f); }

TEST_F(StoryTest, WithoutSkippingTheGameStartsOnceAfterTheWholeTimeline) {
    auto* story = open<StoryAnimation>(VID::StoryAnimation);
    ASSERT_NE(story, nullptr);
    // This stops just short of 27.8 seconds, and the 0.4 seconds further down cross it. The game
    // must not have started before, and the five extra seconds show that it does not start twice.
    run(27.6f);
    EXPECT_EQ(starts, 0);
    eng::Node* part1 = story->part1.get();
    ASSERT_NE(part1, nullptr);
    EXPECT_FALSE(part1->activeSelf()) << "the first half is put away at step 9";
    run(0.4f);
    EXPECT_EQ(starts, 1);
    run(5);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(isOpen(VID::StoryAnimation)) << "the home page closes the story once it has loaded";
    // Every sound of the timeline was played, the last one after the final panel's fade.
    for (const char* name : {"story1", "openDoor", "1", "2", "car1", "car2", "car3", "3", "story2", "4", "5", "6", "7", "8"})
        EXPECT_NE(std::find(played().begin(), played().end(), name), played().end()) << name;
    EXPECT_EQ(played().back(), "8");
    // The panels are shown, captions set from the text table.
    for (int n : {8, 9, 12, 14, 18}) {
        // Panels are numbered from 1 and stored from 0, so panel 18, whose caption is read below,
        // is imgs[17].
        auto* g = story->imgs[static_cast<size_t>(n - 1)].get()->getComponent<eng::CanvasGroup>();
        ASSERT_NE(g, nullptr) << n;
        EXPECT_FLOAT_EQ(g->alpha, 1.0f) << n;
    }
    EXPECT_EQ(textAt(story->imgs[17].get()->findChild("caption")), "文142");
    EXPECT_FLOAT_EQ(story->imgs[15].get()->localScale.x, 1.0f);
}

TEST_F(StoryTest, SkipShowsAfterThreeSecondsAndEndsEverySound) {
    auto* story = open<StoryAnimation>(VID::StoryAnimation);
    ASSERT_NE(story, nullptr);
    eng::Node* skip = story->btnSkip.get();
    ASSERT_NE(skip, nullptr);
    // The two runs make 2.9 and 3.1 seconds, one on each side of the moment the button appears.
    run(2.9f);
    EXPECT_FALSE(skip->activeSelf());
    run(0.2f);
    ASSERT_TRUE(skip->activeSelf());
    run(2);
    EXPECT_GT(playingSources(), 0) << "the music bed and a voice are sounding";
    click(skip);
    EXPECT_EQ(playingSources(), 0);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(analyticsCount("skipStory"), 1);
    run(1);
    EXPECT_FALSE(isOpen(VID::StoryAnimation));
    // Counted after the view has closed. The next 30 seconds are longer than the whole story, so a
    // timeline that kept running would add sounds or a second start.
    const auto soundsAtSkip = played().size();
    run(30);
    EXPECT_EQ(played().size(), soundsAtSkip) << "the timeline ended with the view";
    EXPECT_EQ(starts, 1);
}

// At 28.5 seconds the timeline has already started the game. The late press is still logged, but
// the counter must stay at 1.
TEST_F(StoryTest, SkipAfterTheTimelineEndedDoesNotStartTheGameAgain) {
    auto* story = open<StoryAnimation>(VID::StoryAnimation);
    ASSERT_NE(story, nullptr);
    run(28.5f);
    ASSERT_EQ(starts, 1);
    click(story->btnSkip.get());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(analyticsCount("skipStory"), 1);
}

}  // namespace
