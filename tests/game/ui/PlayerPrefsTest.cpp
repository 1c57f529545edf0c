/*
 * Checks two factors that act on all text at once: how fast typed letters come and how large
 * labels are laid out. The typing test steps the effect by hand and counts updates, while the size
 * tests measure a label before and after the factor changes, then lay out the replies of the
 * shipped story in the row its chat template describes. Both factors are static and outlive a
 * test, so each test puts them back to 1 and clears the world.
 */
#include <gtest/gtest.h>

#include <functional>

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
    // Four letters at 0.1 s take 0.4 s, which is 8 updates of 0.05 s; factor 2 halves that to 4
    // and 0.5 doubles it to 16. Factor 0 shows the whole text on the first update.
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
        // The limit of 100 updates ends the loop if typing never finishes, so the case fails on
        // its count instead of hanging.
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
    // Measuring at factor 1 first fills the label's cache, so a stale layout would show up below.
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

#include <fstream>

#include <nlohmann/json.hpp>

namespace {

// Parsing without exceptions turns a missing or malformed file into a discarded value, in which
// collectReplies finds nothing.
nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

void collectReplies(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (auto& [k, v] : j.items()) {
            if (k == "choose_list" && v.is_array())
                for (const auto& c : v)
                    if (c.is_object() && c.contains("talk") && c["talk"].is_string()) out.push_back(c["talk"]);
            // Goes into the value even after its replies are taken, so lists nested deeper are
            // found too.
            collectReplies(v, out);
        }
    } else if (j.is_array()) {
        for (const auto& v : j) collectReplies(v, out);
    }
}

// Every reply of the story fits the chat's reply row, as the template makes it, at the largest
// text size: the rows have a fixed height, so a third line would overflow.
TEST(TextSize, EveryReplyOfTheStoryFitsItsRowAtTheLargestSize) {
    if (eng::Font::resolvePath("sans").empty()) GTEST_SKIP() << "fonts-wqy-microhei is not installed";
    const auto tmpl = readJson(std::string(PALACE_SOURCE_DIR) + "/content/templates/ChatView.json");
    const nlohmann::json* row = nullptr;
    // A std::function, because the lambda calls itself; row points into tmpl, which must outlive
    // it.
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& n) {
        if (n.value("name", "") == "choices" && n.contains("children")) row = &n["children"][0];
        if (!row && n.contains("children"))
            for (const auto& c : n["children"]) find(c);
    };
    find(tmpl);
    ASSERT_NE(row, nullptr);
    const auto& textNode = (*row)["children"][0];
    ASSERT_EQ(textNode["name"], "Text");
    const auto& comp = textNode["components"][0];
    // The text's size counts as a difference from its row: a row 600 wide with a text of -40 would
    // leave 560.
    const float width = (*row)["size"][0].get<float>() + textNode["size"][0].get<float>();
    const float height = (*row)["size"][1].get<float>() + textNode["size"][1].get<float>();

    std::vector<std::string> replies;
    collectReplies(readJson(std::string(PALACE_SOURCE_DIR) + "/content/data/Main.json"), replies);
    // Without this, an unread story would pass with no reply checked.
    ASSERT_GT(replies.size(), 100u);

    eng::World::get().clear();
    eng::Node* n = eng::Node::create("reply");
    n->setSize({width, height});
    auto* t = n->addComponent<eng::Text>();
    t->fontSize = comp["fontSize"];
    t->maxGrow = comp.value("maxGrow", 0.0f);
    eng::Text::sizeFactor = 1.3f;
    for (const std::string& r : replies) {
        t->text = r;
        EXPECT_LE(t->preferredHeightForWidth(width), height) << r;
    }
    eng::Text::sizeFactor = 1;
    eng::World::get().clear();
}

}  // namespace
