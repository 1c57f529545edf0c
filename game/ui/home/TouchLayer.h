#pragma once
// A full-screen view that swallows every tap while "blocktouch" [true] holds (a rewarded video
// is on screen); with [false] taps go through to the screens below again.
#include "engine/core/Weak.h"
#include "framework/views/IView.h"
#include "game/config/Events.h"

namespace eng {
class Image;
class Node;
}  // namespace eng
namespace fw {
class BaseButton;
}

class TouchLayer : public fw::IView {
public:
    // Full-screen on the UI root: the view manager places views by their pivot at the world
    // origin, which is the root's corner, so the view puts itself back on its parent's centre.
    void Init(const fw::Args&) override;

    bool _isBlockTouch = false;
    eng::Weak<eng::Image> _imgRoot;
    eng::Weak<fw::BaseButton> btn;

    void onFirstShown() override;
    void OnBlockTouch(const events::BlockTouch& e);
    bool blocking() const;

private:
    void Swallow(eng::Node*) {}
};
