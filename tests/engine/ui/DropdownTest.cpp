#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Props.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/input/InputTestSupport.h"

using namespace eng;
using namespace inputtest;

namespace {

class DropdownTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = makeUiRoot();
        // Inside a small masked panel: the open list must not be clipped by it.
        Node* panel = box("panel", ui, {375, 800}, {300, 80});
        panel->addComponent<RectMask>();
        node = box("dropdown", panel, {150, 40}, {300, 80});
        Node* label = Node::create("Label", node);
        label->stretchToParent();
        caption = label->addComponent<Text>();
        dd = node->addComponent<Dropdown>();
        dd->options = {"繁體中文", "简体中文", "English"};
        dd->itemHeight = 50;
        dd->onValueChanged = [this](int v) { changes.push_back(v); };
        dd->refreshShownValue();
    }
    void TearDown() override { tearDownUi(); }
    void tap(Vec2 p) {
        down(p);
        up(p);
        World::get().endOfFrame();
    }
    // Design point of the middle of option row i of the open list (the list hangs below the dropdown).
    Vec2 option(int i) const { return {375, 760 - 25 - 50.0f * static_cast<float>(i)}; }

    Node* ui = nullptr;
    Node* node = nullptr;
    Text* caption = nullptr;
    Dropdown* dd = nullptr;
    std::vector<int> changes;
};

}  // namespace

TEST_F(DropdownTest, TapOpensTheListAndTappingAnOptionSelectsIt) {
    EXPECT_EQ(caption->text, "繁體中文");
    tap({375, 800});
    ASSERT_TRUE(dd->isShown());
    Node* list = dd->list();
    ASSERT_EQ(list->childCount(), 3);
    EXPECT_EQ(list->child(2)->find("Item Label")->getComponent<Text>()->text, "English");
    // The third row is far below the masked panel and still reachable.
    EXPECT_EQ(Input::hitTest(option(2)), list->child(2));
    tap(option(1));
    EXPECT_FALSE(dd->isShown());
    EXPECT_EQ(dd->value(), 1);
    EXPECT_EQ(caption->text, "简体中文");
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_EQ(ui->findChild("Dropdown List"), nullptr);
    EXPECT_EQ(ui->findChild("Blocker"), nullptr);
}

TEST_F(DropdownTest, TapOutsideClosesWithoutAChangeAndSameValueIsQuiet) {
    tap({375, 800});
    ASSERT_TRUE(dd->isShown());
    // The tap outside lands on the blocker, not on whatever lies under it.
    Node* under = box("under", ui, {100, 200}, {100, 100});
    under->addComponent<Catcher>("under", Component::PClick);
    tap({100, 200});
    EXPECT_FALSE(dd->isShown());
    EXPECT_EQ(journal(), "");
    EXPECT_TRUE(changes.empty());
    // Choosing the option already chosen tells nobody.
    tap({375, 800});
    tap(option(0));
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(dd->isShown());
    // Values set from code are clamped and tell only when they change.
    dd->setValue(99);
    EXPECT_EQ(dd->value(), 2);
    dd->setValue(2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    dd->setValueWithoutNotify(0);
    EXPECT_EQ(caption->text, "繁體中文");
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(DropdownTest, ClosesWhenHiddenAndReadsItsTemplateValues) {
    tap({375, 800});
    ASSERT_TRUE(dd->isShown());
    node->setActive(false);
    EXPECT_FALSE(dd->isShown());
    Node* other = box("other", ui, {100, 100}, {200, 60});
    Node* cap = Node::create("Caption", other);
    auto* t = cap->addComponent<Text>();
    auto* d = other->addComponent<Dropdown>();
    d->readProps(Props(Json::parse(R"({"options": ["a", "b"], "value": 5, "caption": "Caption", "itemHeight": 44})")));
    d->refreshShownValue();
    EXPECT_EQ(d->options.size(), 2u);
    EXPECT_EQ(d->value(), 1);
    EXPECT_FLOAT_EQ(d->itemHeight, 44);
    EXPECT_EQ(d->captionText(), t);
    EXPECT_EQ(t->text, "b");
}
