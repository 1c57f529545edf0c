#pragma once
// A small UI world for pointer tests: a root canvas scaled 0.5 to the screen, and a component
// that catches pointers and writes what it got into a shared journal.
#include <string>

#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace inputtest {

inline std::string& journal() {
    static std::string j;
    return j;
}

class Catcher : public eng::Component {
public:
    Catcher(std::string tag, unsigned mask) : _tag(std::move(tag)), _mask(mask) {}
    bool catchesPointer() const override { return true; }
    unsigned pointerMask() const override { return _mask; }
    void onPointerDown(eng::PointerEvent&) override { log("down"); }
    void onPointerUp(eng::PointerEvent&) override { log("up"); }
    void onPointerClick(eng::PointerEvent&) override { log("click"); }
    void onPointerEnter(eng::PointerEvent&) override { log("enter"); }
    void onPointerExit(eng::PointerEvent&) override { log("exit"); }
    void onBeginDrag(eng::PointerEvent&) override { log("begin"); }
    void onDrag(eng::PointerEvent&) override { log("drag"); }
    void onEndDrag(eng::PointerEvent&) override { log("end"); }
    void onScroll(eng::PointerEvent&, float dy) override { log("scroll" + std::to_string(static_cast<int>(dy))); }

private:
    void log(const std::string& what) { journal() += (journal().empty() ? "" : " ") + _tag + ":" + what; }
    std::string _tag;
    unsigned _mask;
};

class TestMask : public eng::Component {
public:
    bool masksChildren() const override { return true; }
};

// Screen of 375 x 667 pixels showing a 750 x 1334 design: half a pixel per unit.
inline eng::Node* makeUiRoot() {
    eng::World::get().clear();
    eng::Input::reset();
    journal().clear();
    eng::Screen::size = {375, 667};
    eng::Node* ui = eng::Node::create("ui");
    ui->addComponent<eng::Canvas>();
    ui->addComponent<eng::CanvasScaler>();
    eng::World::get().fitRootCanvases();
    return ui;
}

inline eng::Node* box(const char* name, eng::Node* parent, eng::Vec2 centre, eng::Vec2 size) {
    eng::Node* n = eng::Node::create(name, parent);
    n->anchorMin = n->anchorMax = {0, 0};
    n->anchoredPosition = centre;
    n->sizeDelta = size;
    return n;
}

// Feeds a pointer event at a design point and handles it at once.
inline void down(eng::Vec2 p, int id = 0) { eng::Input::pointerDown(id, eng::Input::designToScreen(p)); eng::Input::process(); }
inline void move(eng::Vec2 p, int id = 0) { eng::Input::pointerMove(id, eng::Input::designToScreen(p)); eng::Input::process(); }
inline void up(eng::Vec2 p, int id = 0) { eng::Input::pointerUp(id, eng::Input::designToScreen(p)); eng::Input::process(); }

}  // namespace inputtest

namespace inputtest {

inline void tearDownUi() {
    eng::World::get().clear();
    eng::Input::reset();
    eng::Screen::size = {750, 1334};
}

}  // namespace inputtest
