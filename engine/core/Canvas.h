#pragma once
// Canvas: a drawing layer with a sort order. A canvas on a root node maps the screen to design
// units through its scaler; a canvas with overrideSorting below it draws its subtree at its own
// sort order (views get theirs from the view manager).
#include "engine/core/Component.h"

namespace eng {

class Canvas : public Component {
public:
    Canvas() { _coreKind = CoreKind::Canvas; }
    int sortOrder = 0;
    bool overrideSorting = false;
};

// Scales a root canvas to the screen: s = (W/rx)^(1-m) * (H/ry)^m; the canvas is W/s x H/s units.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{750, 1334};
    float matchWidthOrHeight = 0.5f;
    // Pixels per design unit for a screen of the given size.
    float scaleFor(Vec2 screenPixels) const;
};

// Multiplies the alpha of everything below; can stop the subtree from catching pointers.
class CanvasGroup : public Component {
public:
    CanvasGroup() { _coreKind = CoreKind::CanvasGroup; }
    float alpha = 1;
    bool blocksPointers = true;
};

}  // namespace eng
