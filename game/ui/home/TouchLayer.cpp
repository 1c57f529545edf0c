/*
 * Keeps one flag, _isBlockTouch, and mirrors it onto two parts of the "root" child: the image's
 * raycastTarget and the button's enabled state. onFirstShown applies the current flag, and
 * OnBlockTouch moves all three together afterwards. blocking() answers from the image, so it is
 * false until the first show has found one.
 */
#include "game/ui/home/TouchLayer.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "framework/widgets/BaseButton.h"
#include "framework/events/Listener.h"
#include "game/config/Events.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(TouchLayer)

void TouchLayer::onFirstShown() {
    eng::Node* root = node()->findChild("root");
    if (!root) return;
    if (auto* img = root->getComponent<eng::Image>()) {
        _imgRoot = eng::Weak<eng::Image>(img);
        img->raycastTarget = _isBlockTouch;
    }
    RegisterObserver(fw::Listener::bind(this, &TouchLayer::OnBlockTouch));
    fw::BaseButton* b = root->getComponent<fw::BaseButton>();
    if (!b) b = root->addComponent<fw::BaseButton>();
    b->_sound = false;
    b->setAni(false);
    b->AddEvent(fw::Listener::bind(this, &TouchLayer::Swallow));
    // The button catches taps whenever it is on, so it follows the block like the image.
    b->setEnabled(_isBlockTouch);
    btn = eng::Weak<fw::BaseButton>(b);
}

void TouchLayer::OnBlockTouch(const events::BlockTouch& e) {
    const bool block = e.block;
    // A repeated value ends here, as image and button already match the flag.
    if (block == _isBlockTouch) return;
    _isBlockTouch = block;
    if (eng::Image* img = _imgRoot.get()) img->raycastTarget = block;
    if (fw::BaseButton* b = btn.get()) b->setEnabled(block);
}

bool TouchLayer::blocking() const {
    eng::Image* img = _imgRoot.get();
    return img && img->raycastTarget;
}

void TouchLayer::Init(const fw::Args&) { node()->anchoredPosition = {0, 0}; }
