#pragma once
// Base of everything that sits on a node: built-in UI pieces, views and game widgets.
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Pointer.h"
#include "engine/core/Weak.h"

namespace eng {

class Node;
class Renderer;
class Props;
class FieldTable;

class Component {
public:
    virtual ~Component() = default;

    Node* node() const { return _node; }
    bool enabled() const { return _enabled; }
    void setEnabled(bool on);
    // Enabled and on a node that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    const AliveToken& aliveToken() const { return _alive; }
    // The name the component's class was registered under ("Text", "ChatView"), however the
    // component was made; "Component" for a class nobody registered.
    const char* typeName() const;
    // Canvases and canvas groups mark themselves so that the per-frame tree walks can find them
    // without a dynamic cast per component.
    enum class CoreKind : unsigned char { Other, Canvas, CanvasGroup };
    CoreKind coreKind() const { return _coreKind; }

    // Lifecycle hooks, called by the node and the frame loop.
    virtual void onCreated() {}     // right after the component is added
    virtual void onShown() {}       // each time it becomes active and enabled
    virtual void onFirstShown() {}  // once, on the first frame it is active, before its first onUpdate
    virtual void onUpdate(float dt) {}
    virtual void onHidden() {}      // each time it stops being active and enabled
    virtual void onDestroyed() {}   // when its node (or the component) is destroyed

    // Drawing, in the node's local space; `world` maps local to design units, `alpha` is the
    // product of the canvas groups above.
    virtual void draw(Renderer& r, const Affine& world, float alpha) {}
    // Called after the node's children were drawn (masks pop their clip here).
    virtual void drawAfterChildren(Renderer& r) {}

    // Pointer input: components that catch pointers make their node a hit target.
    virtual bool catchesPointer() const { return false; }
    virtual void onPointerDown(PointerEvent&) {}
    virtual void onPointerUp(PointerEvent&) {}
    virtual void onPointerClick(PointerEvent&) {}
    virtual void onPointerEnter(PointerEvent&) {}
    virtual void onPointerExit(PointerEvent&) {}
    // A pointer pressed where this component would take its drag, before it is known whether
    // it becomes one (a finger laid on a moving list stops it).
    virtual void onDragPress(PointerEvent&) {}
    virtual void onBeginDrag(PointerEvent&) {}
    virtual void onDrag(PointerEvent&) {}
    virtual void onEndDrag(PointerEvent&) {}
    virtual void onScroll(PointerEvent&, float wheelY) {}
    // Which of the pointer hooks above this component answers (so events bubble to the
    // nearest ancestor that handles them).
    enum PointerMask : unsigned { PDown = 1, PUp = 2, PClick = 4, PEnter = 8, PExit = 16, PDrag = 32, PScroll = 64 };
    virtual unsigned pointerMask() const { return 0; }

    // Layout: a component that knows its natural size (text, image) answers here.
    virtual std::optional<Vec2> preferredSize() const { return std::nullopt; }

    // Templates: values written in a template for this component, and the table of its fields,
    // the named parts it takes from the template (engine/core/Fields.h; null: none). Views keep
    // references to their parts this way.
    virtual void readProps(const Props& props) {}
    virtual const FieldTable* fields() const { return nullptr; }
    // Binds one field through fields(); false when the component has no field of that name.
    bool bindField(const std::string& field, Node* target);

    // A mask clips drawing and pointer hits of its node's subtree to the node's rect.
    virtual bool masksChildren() const { return false; }
    // Graphics expose their tint so that fades and colour tweens work on any of them.
    virtual Color* tintColor() { return nullptr; }

protected:
    CoreKind _coreKind = CoreKind::Other;

private:
    friend class Node;
    friend class World;
    Node* _node = nullptr;
    bool _enabled = true;
    bool _started = false;
    bool _shownState = false;  // last state told through onShown / onHidden
    bool _destroyRequested = false;
    AliveToken _alive = std::make_shared<char>(0);
};

}  // namespace eng
