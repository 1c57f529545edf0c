/*
 * Steps three visual effects through frames of chosen length and checks what their node shows:
 * dots added to a loading text, sprites changed at a fixed rate, and a scale that pulses.
 * Components begin on the first frame after they are added, so settings such as playOnLoad are
 * made before it. The language hook of the loading text is static and is cleared after each test.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/effects/BreathingEffect.h"
#include "framework/effects/LoadingAnimation.h"
#include "framework/effects/SpriteAnimationController.h"
#include "tests/framework/ui/UiFixture.h"

namespace {

class EffectsTest : public uitest::UiFixture {
protected:
    void TearDown() override {
        fw::LoadingAnimation::isTraditional = nullptr;
        UiFixture::TearDown();
    }
    // Texts the label showed, one entry per change.
    std::vector<std::string> watch(eng::Text* t, int count, float dt) {
        // Equal neighbours are merged, and the first entry is the text after the first frame. A
        // change undone within one frame would be missed, so dt must stay well below the time
        // between changes.
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            frame(dt);
            if (seen.empty() || seen.back() != t->text) seen.push_back(t->text);
        }
        return seen;
    }
};

TEST_F(EffectsTest, LoadingTextGainsDotsEveryHalfSecond) {
    eng::Node* n = eng::Node::create("Loading", uiRoot);
    auto* text = n->addComponent<eng::Text>();
    auto* anim = n->addComponent<fw::LoadingAnimation>();
    frame(0.05f);
    EXPECT_EQ(anim->baseText, "正在加载中");
    EXPECT_EQ(text->text, "正在加载中.");
    frames(9, 0.05f);  // 0.5 s after the start
    EXPECT_EQ(text->text, "正在加载中..");
    // 30 frames of 0.05 s are 1.5 s, hence three changes after the text already shown. After three
    // dots the text returns to none.
    EXPECT_EQ(watch(text, 30, 0.05f), (std::vector<std::string>{"正在加载中..", "正在加载中...", "正在加载中", "正在加载中."}));
    n->setActive(false);
    // A copy, since the label itself must not change while its node is inactive.
    const std::string stopped = text->text;
    frames(30, 0.05f);
    EXPECT_EQ(text->text, stopped);
}

TEST_F(EffectsTest, LoadingTextFollowsTraditionalChinese) {
    // Set before the first frame, where the label takes its base text.
    fw::LoadingAnimation::isTraditional = [] { return true; };
    eng::Node* n = eng::Node::create("Loading", uiRoot);
    auto* text = n->addComponent<eng::Text>();
    n->addComponent<fw::LoadingAnimation>();
    frame();
    EXPECT_EQ(text->text, "正在加載中.");
}

TEST_F(EffectsTest, FrameAnimationAdvancesAtItsRateAndWraps) {
    eng::Node* n = eng::Node::create("Bee", uiRoot);
    auto* image = n->addComponent<eng::Image>();
    auto* anim = n->addComponent<fw::SpriteAnimationController>();
    // Each sprite is a separate object, so comparing pointers below tells which one is shown.
    for (int i = 0; i < 3; ++i) anim->frames.push_back(std::make_shared<eng::Sprite>());
    anim->playOnLoad = true;
    frame(0.01f);
    EXPECT_TRUE(anim->isPlaying);
    std::vector<int> indices;
    for (int i = 0; i < 45; ++i) {  // 0.45 s: one frame per 0.1 s
        frame(0.01f);
        if (indices.empty() || indices.back() != anim->currentFrameIndex) indices.push_back(anim->currentFrameIndex);
    }
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(image->sprite, anim->frames[static_cast<size_t>(anim->currentFrameIndex)]);
    // At most one frame per rendered frame, even after a long one.
    const int before = anim->currentFrameIndex;
    // One second would be worth ten steps at this rate, but a single one is taken: from index 1 to
    // 2.
    frame(1.0f);
    EXPECT_EQ(anim->currentFrameIndex, (before + 1) % 3);
}

TEST_F(EffectsTest, FrameAnimationWithoutFramesTurnsItselfOff) {
    eng::Node* n = eng::Node::create("Empty", uiRoot);
    auto* anim = n->addComponent<fw::SpriteAnimationController>();
    anim->playOnLoad = true;
    frame();
    EXPECT_FALSE(anim->enabled());
    EXPECT_EQ(logCount("No frames assigned to the animation."), 1);
}

TEST_F(EffectsTest, BreathingPulsesBetweenItsScalesUntilStopped) {
    eng::Node* n = eng::Node::create("Pulse", uiRoot);
    auto* fx = n->addComponent<fw::BreathingEffect>();
    // Both start values are ones the samples must replace: top begins at the low end and bottom
    // above the high end. 200 frames of 0.025 s give 5 s of pulsing.
    float top = 1, bottom = 2;
    for (int i = 0; i < 200; ++i) {
        frame(0.025f);
        top = std::max(top, n->localScale.x);
        bottom = std::min(bottom, n->localScale.x);
    }
    EXPECT_NEAR(top, 1.02f, 0.001f);
    EXPECT_NEAR(bottom, 1.0f, 0.001f);
    // Stopping leaves the scale where it is and does not return it to 1, so the test compares with
    // the value found at that moment.
    fx->stopTw();
    const float s = n->localScale.x;
    frames(10, 0.05f);
    EXPECT_EQ(n->localScale.x, s);
}

}  // namespace
