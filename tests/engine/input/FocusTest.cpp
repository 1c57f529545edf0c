/*
 * Drives eng::Focus with key presses over a few boxes and checks where the focus lands, what gets
 * tapped and which keys are refused. A key goes to Focus, a press it causes passes through the
 * Input queue, and the Catcher on the hit box writes it to the shared journal. Focus, its hooks
 * and the journal outlive a single test, so the fixture resets them around each one.
 */
#include <gtest/gtest.h>

#include "engine/input/Focus.h"
#include "tests/engine/input/InputTestSupport.h"

namespace {

using inputtest::box;
using inputtest::journal;

// Four buttons in two rows, a covered one under a popup's dim, and one off the screen:
//   a (100,1200)  b (600,1200)
//   c (100, 700)  d (600, 800)
class FocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = inputtest::makeUiRoot();
        // Created in the order a, b, c, d, while reading order is a, b, d, c (d at 800 is higher
        // than c at 700), so a list in creation order fails the Tab test.
        for (auto [name, x, y] : {std::tuple{"a", 100.f, 1200.f}, {"b", 600.f, 1200.f}, {"c", 100.f, 700.f}, {"d", 600.f, 800.f}})
            button(name, {x, y});
        button("gone", {375, -400});  // below the screen
        eng::Focus::clear();
        eng::Focus::adjust = nullptr;
        eng::Focus::onFocusChanged = nullptr;
    }
    void TearDown() override {
        eng::Focus::clear();
        eng::Focus::adjust = nullptr;
        eng::Focus::onFocusChanged = nullptr;
        inputtest::tearDownUi();
    }
    eng::Node* button(const char* name, eng::Vec2 at) {
        eng::Node* n = box(name, ui, at, {160, 100});
        n->addComponent<inputtest::Catcher>(name, eng::Component::PClick);
        return n;
    }
    // Gives the focused node's name after the key, or "none", with "(not taken) " in front when
    // handleKey refused it: "(not taken) d" means d kept the focus and the key was left over.
    std::string key(const char* name, bool shift = false) {
        eng::KeyPress k;
        k.name = name;
        k.shift = shift;
        const bool taken = eng::Focus::handleKey(k);
        eng::Input::process();  // a press is queued as a tap
        eng::Node* now = eng::Focus::current();
        return std::string(taken ? "" : "(not taken) ") + (now ? now->name() : "none");
    }
    eng::Node* ui = nullptr;
};

TEST_F(FocusTest, TabGoesThroughWhatCanBeTappedInReadingOrderAndRoundAgain) {
    std::vector<std::string> names;
    for (eng::Node* n : eng::Focus::candidates()) names.push_back(n->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "d", "c"})) << "rows from the top, then from the left; off the screen left out";
    EXPECT_EQ(key("Tab"), "a");
    EXPECT_EQ(key("Tab"), "b");
    EXPECT_EQ(key("Tab", true), "a");
    EXPECT_EQ(key("Tab", true), "c") << "Shift+Tab from the first wraps to the last";
    EXPECT_EQ(key("Tab"), "a");
}

TEST_F(FocusTest, ArrowsMoveToTheNearestButtonThatWayAndStopAtTheEdge) {
    eng::Focus::set(ui->findChild("a"));
    EXPECT_EQ(key("Right"), "b");
    EXPECT_EQ(key("Down"), "d");
    EXPECT_EQ(key("Left"), "c") << "to the left, whatever the small difference in height";
    EXPECT_EQ(key("Down"), "c") << "nothing below: the focus stays";
    // From c, a is 500 up with no sideways offset, while d is only 100 up but 500 to the right.
    EXPECT_EQ(key("Up"), "a") << "straight up wins over the nearer one off to the side";
}

TEST_F(FocusTest, ReturnPressesTheFocusedButtonAndWithoutAFocusIsLeftToTheViews) {
    EXPECT_EQ(key("Return"), "(not taken) none");
    EXPECT_EQ(journal(), "") << "no focus: nothing pressed";
    eng::Focus::set(ui->findChild("d"));
    key("Space");
    EXPECT_EQ(journal(), "d:click");
    EXPECT_EQ(key("Escape"), "(not taken) d") << "Escape is the views' own";
}

TEST_F(FocusTest, ACoveredOrHiddenButtonIsNoLongerFocusedOrOffered) {
    eng::Node* c = ui->findChild("c");
    eng::Focus::set(c);
    eng::Node* dim = box("dim", ui, {375, 667}, {750, 1334});  // drawn last: covers everything
    // The mask has no PClick, so the dim blocks the buttons without becoming a candidate itself;
    // the empty list below needs both.
    dim->addComponent<inputtest::Catcher>("dim", eng::Component::PDown);
    EXPECT_EQ(eng::Focus::current(), nullptr);
    EXPECT_TRUE(eng::Focus::candidates().empty());
    dim->setActive(false);
    EXPECT_EQ(eng::Focus::current(), c) << "uncovered, the focus is back where it was";
    c->setActive(false);
    EXPECT_EQ(key("Tab"), "a") << "a hidden focus starts again from the first";
}

TEST_F(FocusTest, ASliderTakesLeftAndRightAndIsNotPressed) {
    std::vector<int> steps;
    // The step is -1 for Left, 1 for Right and 0 for Return. Returning true uses the key up, so
    // the focus stays and no tap follows; false leaves other buttons their usual behaviour.
    eng::Focus::adjust = [&steps](eng::Node* n, int step) {
        if (n->name() != "b") return false;
        steps.push_back(step);
        return true;
    };
    std::vector<std::string> told;
    eng::Focus::onFocusChanged = [&told](eng::Node* n) { told.push_back(n->name()); };
    // Set after the hook is installed, so that b is the first name told.
    eng::Focus::set(ui->findChild("b"));
    EXPECT_EQ(key("Left"), "b");
    EXPECT_EQ(key("Right"), "b");
    key("Return");
    EXPECT_EQ(steps, (std::vector<int>{-1, 1, 0}));
    EXPECT_EQ(journal(), "") << "the slider was not tapped";
    EXPECT_EQ(key("Down"), "d") << "up and down still move on";
    EXPECT_EQ(told, (std::vector<std::string>{"b", "d"})) << "each newly focused button is told once";
}

}  // namespace
