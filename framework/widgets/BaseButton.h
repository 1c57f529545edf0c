#pragma once
// The game's button: click sound, a short press bounce and handler lists for click, pointer
// enter and pointer exit. Clicks are ignored while the home map is dragged. After the click's
// handlers, onAnyClick runs (the app resets the interstitial counter there).
#include <any>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "framework/events/Listener.h"

namespace eng { class Node; }

namespace fw {

// A handler of a button event: one argument, the button's node.
using UIEventProxy = Delegate<eng::Node*>;

// Handlers in the order added; removing takes the last equal one.
class UIEventList {
public:
    void add(UIEventProxy h) { _handlers.push_back(std::move(h)); }
    void remove(const UIEventProxy& h);
    void invoke(eng::Node* n) const;
    int count() const { return static_cast<int>(_handlers.size()); }
    UIEventList& operator+=(UIEventProxy h) { add(std::move(h)); return *this; }
    UIEventList& operator-=(const UIEventProxy& h) { remove(h); return *this; }

private:
    std::vector<UIEventProxy> _handlers;
};

class BaseButton : public eng::Component {
public:
    // True while a drag that must not click is under way (the game's IGameGlobal.isDrag).
    static inline bool dragBlocksClicks = false;
    // Runs after every click's handlers (the app sets it to reset Main.adCount).
    static inline std::function<void()> onAnyClick;

    bool _ani = true;
    bool _sound = false;
    UIEventList OnClick, OnMouseEnter, OnMouseExit;
    std::any customData;
    bool isDestroy = false;
    UIEventProxy tmpProxy;
    eng::Vec2 localTouchPosition;

    // Replaces the handler added by the previous AddEvent (handlers added to OnClick stay).
    void AddEvent(UIEventProxy handler);
    void setAni(bool isAni) { _ani = isAni; }
    // The click as a pointer would give it (tests and the scenario runner tap through this).
    void click();

    bool catchesPointer() const override { return true; }
    unsigned pointerMask() const override { return PClick | PEnter | PExit; }
    void onPointerClick(eng::PointerEvent&) override { click(); }
    void onPointerEnter(eng::PointerEvent&) override;
    void onPointerExit(eng::PointerEvent&) override;
    void onDestroyed() override;
    // Template values: "_ani" / "ani", "_sound" / "sound" (bools).
    void readProps(const eng::Props& props) override;
};

}  // namespace fw
