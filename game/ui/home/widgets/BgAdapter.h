#pragma once
// Stretches a background on screens taller than 1600 canvas units: the height follows the
// screen and the width grows in proportion, so the picture never shows a band.
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace eng {
class Node;
}

class BgAdapter : public eng::Component {
public:
    static constexpr float kTallScreen = 1600;

    // The node whose canvas scaler gives the screen size; the nearest one above when unset.
    eng::Weak<eng::Node> _canvas;

    // The size a background of `size` takes on a screen `screenHeight` units tall.
    static eng::Vec2 adaptedSize(eng::Vec2 size, float screenHeight);
    void adapt();

    void onFirstShown() override { adapt(); }
    const eng::FieldTable* fields() const override;
};
