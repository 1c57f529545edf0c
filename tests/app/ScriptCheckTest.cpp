// `expect-script`: a Simplified label in Traditional mode is named with its path and text, the
// right label passes, and a Traditional variant the build's converter makes (鄉里 from 乡里) is
// not mistaken for a fault. The built-in texts shown without the text table are proven here to
// be what the converter makes of their Simplified form, and the data failure screen is in the
// script the player chose.
#include <gtest/gtest.h>

#include <opencc/opencc.h>

#include "app/BuiltInTexts.h"
#include "app/DataFailureScreen.h"
#include "app/commands/ScriptCommands.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "framework/text/LanguageUtils.h"

namespace {

// The world is a single object that outlives each test, so it is cleared on both sides: before,
// against nodes left by other tests, and after, so that nothing built here reaches a later one.
class ScriptCheckTest : public ::testing::Test {
protected:
    void SetUp() override { eng::World::get().clear(); }
    void TearDown() override { eng::World::get().clear(); }

    // A failed open is reported here with its reason but still returned as null, because
    // EXPECT_TRUE does not end the test; callers that keep the checker therefore follow with
    // ASSERT_TRUE.
    static std::unique_ptr<app::ScriptCheck> check(const std::string& script) {
        std::string error;
        auto c = app::ScriptCheck::open(script, error);
        EXPECT_TRUE(c) << error;
        return c;
    }
    // A screen with one button label, and a hidden label that is wrong in every script.
    eng::Node* screen(const std::string& buttonText) {
        eng::Node* root = eng::Node::create("Popup");
        eng::Node* btn = eng::Node::create("btnOk", root);
        eng::Node::create("Label", btn)->addComponent<eng::Text>()->text = buttonText;
        eng::Node* hidden = eng::Node::create("Hidden", root);
        // It holds both forms, so one half is wrong whichever script is checked: visiting this
        // label would raise both the count and the faults.
        hidden->addComponent<eng::Text>()->text = "设置 設置";
        hidden->setActive(false);
        return root;
    }
};

TEST_F(ScriptCheckTest, TextsByScript) {
    struct Case {
        const char* script;
        const char* text;
        bool right;
    };
    // The conversion works on words, not only characters: 设置 becomes 設定 in zh-TW. One Simplified
    // word inside a Traditional sentence (乡里) is enough to fail it, while "2 秒 · 15" reads the
    // same in both scripts and passes.
    for (const Case& c : {Case{"zh-TW", "设置", false}, Case{"zh-TW", "設定", true}, Case{"zh-TW", "金币不足", false},
                          Case{"zh-TW", "金幣不足", true}, Case{"zh-TW", "家父在鄉里種過桃樹", true},
                          Case{"zh-TW", "家父在乡里種過桃樹", false}, Case{"zh-TW", "对方正在输入…", false},
                          Case{"zh-TW", "2 秒 · 15", true}, Case{"zh-CN", "金幣不足", false}, Case{"zh-CN", "金币不足", true},
                          Case{"zh-CN", "繁體中文", false}, Case{"zh-CN", "繁体中文", true}}) {
        auto sc = check(c.script);
        ASSERT_TRUE(sc);
        std::string converted;
        EXPECT_EQ(sc->accepts(c.text, converted), c.right) << c.script << " " << c.text << " -> " << converted;
    }
}

TEST_F(ScriptCheckTest, NamesTheVisibleWrongLabelByPathAndSkipsHiddenOnes) {
    eng::Node* wrong = screen("确定");
    auto tw = check("zh-TW");
    ASSERT_TRUE(tw);
    int checked = 0;
    auto faults = tw->faults({wrong}, checked);
    EXPECT_EQ(checked, 1) << "the inactive label is not shown, so not checked";
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].path, "Popup/btnOk/Label");
    EXPECT_EQ(faults[0].text, "确定");
    EXPECT_EQ(faults[0].converted, "確定");

    // The first popup is still in the world, but only the roots handed to faults() are searched,
    // so its wrong label does not count here.
    eng::Node* right = screen("確定");
    EXPECT_TRUE(tw->faults({right}, checked).empty());
    // Still 1, not 2: each call sets the count afresh instead of adding to the previous one.
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(check("zh-CN")->faults({right}, checked).size(), 1u) << "the same label is wrong in Simplified mode";
}

TEST_F(ScriptCheckTest, RefusesAnUnknownScript) {
    std::string error;
    EXPECT_FALSE(app::ScriptCheck::open("zh-HK", error));
    EXPECT_NE(error.find("zh-HK"), std::string::npos);
}

TEST_F(ScriptCheckTest, DataFailureScreenIsInTheChosenScript) {
    // The language is a static that clearing the world does not reset, so it is saved here and put
    // back after the loop.
    const std::string before = fw::LanguageUtils::currentLan;
    for (const auto& [language, script] : {std::pair{"zh-Hant", "zh-TW"}, std::pair{"zh-Hans", "zh-CN"}}) {
        // Without this the second pass would start with the first pass's UIRoot and its message
        // still present.
        eng::World::get().clear();
        // Set before the screen is built, since the message text is chosen from the current
        // language.
        fw::LanguageUtils::currentLan = language;
        eng::Node* root = eng::Node::create("UIRoot");
        app::stopOnDataFailure(false, "Bundles/Jsons/TextString.json", "bad cipher");
        eng::Node* message = root->find("DataFailure/Message");
        ASSERT_TRUE(message);
        const std::string shown = message->getComponent<eng::Text>()->text;
        EXPECT_NE(shown.find("Bundles/Jsons/TextString.json"), std::string::npos);
        EXPECT_NE(shown.find("bad cipher"), std::string::npos);
        int checked = 0;
        EXPECT_TRUE(check(script)->faults({root}, checked).empty()) << shown;
        // Shows that the empty fault list above came from a label really checked, and that the
        // message is the only visible text under the root.
        EXPECT_EQ(checked, 1);
    }
    fw::LanguageUtils::currentLan = before;
}

TEST(BuiltInTexts, TraditionalFormIsWhatTheBuildMakesOfTheSimplified) {
    opencc_t cc = opencc_open(PALACE_SOURCE_DIR "/content/opencc/s2tw-palace.json");  // the build's configuration
    ASSERT_NE(cc, reinterpret_cast<opencc_t>(-1)) << opencc_error();
    for (const app::BuiltInText* t : app::kBuiltInTexts) {
        char* out = opencc_convert_utf8(cc, t->simplified, std::string(t->simplified).size());
        ASSERT_TRUE(out);
        EXPECT_EQ(std::string(out), t->traditional);
        opencc_convert_utf8_free(out);
    }
    opencc_close(cc);
}

}  // namespace
