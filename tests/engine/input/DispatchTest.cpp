#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/Engine.h"
#include "tests/engine/input/InputTestSupport.h"

using namespace eng;
using namespace inputtest;

namespace {

constexpr unsigned kButton = Component::PDown | Component::PUp | Component::PClick;

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override { ui = makeUiRoot(); }
    void TearDown() override { tearDownUi(); }
    Node* ui = nullptr;
};

// A button with a picture child that catches the pointer but answers nothing itself.
Node* button(const char* name, Node* parent, Vec2 centre) {
    Node* b = box(name, parent, centre, {100, 60});
    b->addComponent<Catcher>(name, kButton);
    Node* pic = box("pic", b, {50, 30}, {80, 40});
    pic->addComponent<Catcher>("pic", 0);
    return b;
}

}  // namespace

TEST_F(DispatchTest, EventsBubbleToTheNearestHandlerAndClickNeedsTheSameHandler) {
    button("ok", ui, {200, 200});
    button("no", ui, {400, 200});
    down({200, 200});
    up({205, 203});
    EXPECT_EQ(journal(), "ok:down ok:up ok:click");
    // Pressed on one button, released on another: the first gets its up, nobody clicks.
    journal().clear();
    down({200, 200});
    Input::dragThreshold = 1000;  // a long slide without a drag
    up({400, 200});
    Input::dragThreshold = 10;
    EXPECT_EQ(journal(), "ok:down ok:up");
}

TEST_F(DispatchTest, MovingPastTheThresholdDragsTheNearestDragHandlerInsteadOfClicking) {
    Node* list = box("list", ui, {300, 300}, {400, 400});
    list->addComponent<Catcher>("list", Component::PDrag);
    button("row", list, {200, 200});
    down({300, 300});
    move({300, 305});  // within the threshold: nothing yet
    EXPECT_EQ(journal(), "row:down");
    move({300, 330});
    move({300, 360});
    up({300, 360});
    // The button lets go when the drag takes over, and never clicks.
    EXPECT_EQ(journal(), "row:down row:up list:begin list:drag list:drag list:end");
    EXPECT_TRUE(Input::idle());
}

TEST_F(DispatchTest, MouseHoverSendsEnterAndExitAsTheTargetChanges) {
    Node* panel = box("panel", ui, {300, 300}, {400, 200});
    panel->addComponent<Catcher>("panel", Component::PEnter | Component::PExit);
    Node* a = box("a", panel, {100, 100}, {100, 100});
    a->addComponent<Catcher>("a", Component::PEnter | Component::PExit);
    Node* b = box("b", panel, {300, 100}, {100, 100});
    b->addComponent<Catcher>("b", Component::PEnter | Component::PExit);
    const int m = Input::kMouse;
    move({200, 300}, m);
    move({205, 300}, m);  // same target: nothing new
    move({400, 300}, m);
    move({300, 300}, m);  // on the panel between the two
    move({700, 1000}, m);
    EXPECT_EQ(journal(), "panel:enter a:enter a:exit b:enter b:exit panel:exit");
}

TEST_F(DispatchTest, TouchEntersAtDownAndExitsAtUp) {
    Node* a = box("a", ui, {100, 100}, {100, 100});
    a->addComponent<Catcher>("a", Component::PEnter | Component::PExit | Component::PClick);
    move({100, 100}, 3);  // a finger that does not touch is nowhere
    EXPECT_EQ(journal(), "");
    down({100, 100}, 3);
    up({100, 100}, 3);
    EXPECT_EQ(journal(), "a:enter a:click a:exit");
}

TEST_F(DispatchTest, EventsWaitForTheInputPhaseAndRunInOrder) {
    installInput();
    installInput();  // once only
    button("ok", ui, {200, 200});
    Input::pointerDown(1, Input::designToScreen({200, 200}));
    Input::pointerUp(1, Input::designToScreen({200, 200}));
    EXPECT_FALSE(Input::idle());
    EXPECT_EQ(journal(), "");
    Engine::frame(1.0f / 60);
    EXPECT_EQ(journal(), "ok:down ok:up ok:click");
    EXPECT_TRUE(Input::idle());
}

TEST_F(DispatchTest, AHandlerMayDestroyNodesDuringDispatch) {
    Node* ok = button("ok", ui, {200, 200});
    class Killer : public Component {
    public:
        unsigned pointerMask() const override { return PDown; }
        void onPointerDown(PointerEvent&) override { Node::destroy(node()); }
    };
    ok->addComponent<Killer>();
    down({200, 200});
    up({200, 200});
    // The down reached the first handler on the node, then the node was gone: no up, no click.
    EXPECT_EQ(journal(), "ok:down");
    World::get().endOfFrame();
    EXPECT_EQ(Input::hitTest({200, 200}), nullptr);
}

TEST_F(DispatchTest, WheelGoesToTheScrollHandlerUnderThePointer) {
    Node* list = box("list", ui, {300, 300}, {400, 400});
    list->addComponent<Catcher>("list", Component::PScroll);
    button("row", list, {200, 200});
    Input::wheel(Input::designToScreen({300, 300}), 2);
    Input::wheel(Input::designToScreen({700, 1200}), 1);  // over nothing
    Input::process();
    EXPECT_EQ(journal(), "list:scroll2");
}

TEST_F(DispatchTest, SdlMouseAndFingerEventsBecomePointerEvents) {
    button("ok", ui, {200, 200});
    const Vec2 px = Input::designToScreen({200, 200});
    SDL_Event e{};
    // A finger: normalised coordinates over the screen.
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 7;
    e.tfinger.x = px.x / Screen::size.x;
    e.tfinger.y = px.y / Screen::size.y;
    EXPECT_TRUE(Input::handleSdlEvent(e));
    e.type = SDL_FINGERUP;
    EXPECT_TRUE(Input::handleSdlEvent(e));
    // The mouse copy of that touch is dropped, and so is a right click.
    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.which = SDL_TOUCH_MOUSEID;
    m.button.button = SDL_BUTTON_LEFT;
    m.button.x = static_cast<int>(px.x);
    m.button.y = static_cast<int>(px.y);
    EXPECT_FALSE(Input::handleSdlEvent(m));
    m.button.which = 0;
    m.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(Input::handleSdlEvent(m));
    Input::process();
    EXPECT_EQ(journal(), "ok:down ok:up ok:click");
    // A real left click.
    journal().clear();
    m.button.button = SDL_BUTTON_LEFT;
    EXPECT_TRUE(Input::handleSdlEvent(m));
    m.type = SDL_MOUSEBUTTONUP;
    EXPECT_TRUE(Input::handleSdlEvent(m));
    Input::process();
    EXPECT_EQ(journal(), "ok:down ok:up ok:click");
}
