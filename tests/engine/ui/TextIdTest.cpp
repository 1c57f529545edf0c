// A label naming a text id ("textId" in a template) shows the table's text in the current
// script, follows a change of script or table, waits for a table not loaded yet, and keeps a
// text code has put on it.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/assets/Props.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace {

using eng::Json;
using eng::Props;
using eng::Text;

class TextIdTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::get().clear();
        Text::setTextIdResolver([this](int id) -> std::optional<std::string> {
            if (!loaded) return std::nullopt;
            auto it = table.find(id);
            return it == table.end() ? "" : (traditional ? it->second.second : it->second.first);
        });
    }
    void TearDown() override {
        Text::setTextIdResolver({});
        eng::World::get().clear();
    }
    Text* label(const char* props) {
        Text* t = eng::Node::create("Label")->addComponent<Text>();
        t->readProps(Props(Json::parse(props)));
        return t;
    }
    std::map<int, std::pair<std::string, std::string>> table{{53, {"设置", "設定"}}, {48, {"关闭", "關閉"}}};
    bool loaded = true, traditional = false;
};

TEST_F(TextIdTest, TakesTheTextOnLoadAndAgainWhenTheScriptChanges) {
    Text* t = label(R"({"textId": 53, "fontSize": 30})");
    EXPECT_EQ(t->text, "设置");
    traditional = true;
    Text::textTableChanged();
    EXPECT_EQ(t->text, "设置") << "taken again on the label's next frame, not at once";
    t->onUpdate(0);
    EXPECT_EQ(t->text, "設定");
}

TEST_F(TextIdTest, WaitsForTheTableAndLeavesACodeTextAlone) {
    loaded = false;
    Text* waiting = label(R"({"textId": 48})");
    EXPECT_EQ(waiting->text, "");
    loaded = true;
    Text::textTableChanged();
    waiting->onShown();
    EXPECT_EQ(waiting->text, "关闭");

    Text* filled = label(R"({"textId": 53})");
    filled->text = "撤回（9秒）";  // code owns the label from here on
    traditional = true;
    Text::textTableChanged();
    filled->onUpdate(0);
    EXPECT_EQ(filled->text, "撤回（9秒）");
    EXPECT_EQ(filled->textId, 0);

    Text* plain = label(R"({"text": "3/5"})");
    plain->onUpdate(0);
    EXPECT_EQ(plain->text, "3/5");
}

}  // namespace
