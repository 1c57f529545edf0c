#pragma once
// A horizontal page strip: the scroll view on the same node carries the pages; after a drag
// the strip picks the nearest page, eases to it every frame and lights that page's dot.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace eng {
class Image;
class Node;
class ScrollView;
}  // namespace eng

class SwipePageViewWithDots : public eng::Component {
public:
    eng::Weak<eng::ScrollView> scrollRect;
    bool isDragging = false;
    std::vector<float> pagePositions;
    int currentPageIndex = 0;
    float snapSpeed = 10;
    std::vector<eng::Weak<eng::Image>> pageDots;
    eng::Color activeDotColor{1, 1, 1, 1};
    eng::Color inactiveDotColor{0.5f, 0.5f, 0.5f, 1};

    // Page i of n at i / (n - 1); a single page sits at 0 (the strip cannot move anyway).
    static std::vector<float> positionsFor(int pageCount);
    // Index of the position nearest to `pos`; the first one on a tie; 0 for an empty list.
    static int nearestPage(const std::vector<float>& positions, float pos);
    // One frame of the ease towards the target.
    static float snapStep(float pos, float target, float dt, float snapSpeed);

    // Recounts the pages (the children of the scroll content).
    void refreshPages();
    void colorDots();

    void onFirstShown() override;
    void onUpdate(float dt) override;
    unsigned pointerMask() const override { return PDrag; }
    void onBeginDrag(eng::PointerEvent& ev) override;
    void onDrag(eng::PointerEvent&) override {}
    void onEndDrag(eng::PointerEvent& ev) override;
    void readProps(const eng::Props& props) override;
    const eng::FieldTable* fields() const override;
};
