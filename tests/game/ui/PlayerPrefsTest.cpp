#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "game/ui/common/TypewriterEffect.h"

namespace {

// The seconds a four-letter text takes to type at 0.1 s a letter, at each text speed.
TEST(TextSpeed, ScalesOnlyHowFastTheLettersCome) {
    struct Case {
        float factor;
        int updatesToFinish;  // of 0.05 s each
    };
    const Case cases[] = {{1, 8}, {2, 4}, {0.5f, 16}, {0, 1}};
    for (const Case& c : cases) {
        eng::World::get().clear();
        eng::Node* n = eng::Node::create("label");
        auto* label = n->addComponent<eng::Text>();
        auto* tw = n->addComponent<TypewriterEffect>();
        tw->typingSpeed = 0.1f;
        TypewriterEffect::speedFactor = c.factor;
        int done = 0;
        tw->onTypingCompleted = [&done](const std::string&) { ++done; };
        tw->StartTypeText("春花秋月", 0);
        int updates = 0;
        while (tw->isTyping() && updates < 100) tw->onUpdate(0.05f), ++updates;
        EXPECT_EQ(updates, c.updatesToFinish) << "factor " << c.factor;
        EXPECT_EQ(label->text, "春花秋月");
        EXPECT_EQ(done, 1);
    }
    TypewriterEffect::speedFactor = 1;
    eng::World::get().clear();
}

TEST(TextSize, EveryLabelLaysOutAtTheFactorAndLeavesItsCacheBehind) {
    if (eng::Font::resolvePath("sans").empty()) GTEST_SKIP() << "fonts-wqy-microhei is not installed";
    eng::World::get().clear();
    eng::Node* n = eng::Node::create("label");
    n->setSize({1000, 200});
    auto* t = n->addComponent<eng::Text>();
    t->fontSize = 28;
    t->text = "宫廷密语";
    const float width = t->preferredWidth(), line = t->lineHeight();
    ASSERT_GT(width, 0);
    eng::Text::sizeFactor = 1.3f;
    EXPECT_NEAR(t->preferredWidth(), width * 1.3f, width * 0.05f) << "the cached lines of the normal size are not reused";
    EXPECT_NEAR(t->lineHeight(), line * 1.3f, line * 0.05f);
    EXPECT_FLOAT_EQ(t->fontSize, 28) << "the template's size stays as it was";
    eng::Text::sizeFactor = 1;
    EXPECT_FLOAT_EQ(t->preferredWidth(), width);
    eng::World::get().clear();
}

}  // namespace
