/*
 * Pages are kept as normalized scroll positions from 0 to 1. The end of a drag picks the index of
 * the nearest one, and the frame update eases the scroll view towards it while no drag is on.
 * currentPageIndex links the two and also decides which dot is lit. The positions come from a
 * count of the content's children, so pages added or removed later need refreshPages().
 */
#include "game/ui/home/widgets/SwipePageViewWithDots.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Props.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

std::vector<float> SwipePageViewWithDots::positionsFor(int pageCount) {
    std::vector<float> out;
    if (pageCount <= 0) return out;
    if (pageCount == 1) return {0.0f};
    // Five pages give 0, 0.25, 0.5, 0.75 and 1. The single page was handled above because it would
    // divide by zero here.
    for (int i = 0; i < pageCount; ++i) out.push_back(static_cast<float>(i) / static_cast<float>(pageCount - 1));
    return out;
}

int SwipePageViewWithDots::nearestPage(const std::vector<float>& positions, float pos) {
    int best = 0;
    float bestDist = 0;
    for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
        const float d = std::fabs(positions[static_cast<size_t>(i)] - pos);
        if (i == 0 || d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    return best;
}

float SwipePageViewWithDots::snapStep(float pos, float target, float dt, float speed) {
    // At speed 10 a frame of 0.02 s covers a fifth of the remaining distance. The clamp makes a
    // frame of 0.1 s or longer land on the target instead of passing it.
    const float t = std::clamp(dt * speed, 0.0f, 1.0f);
    return pos + (target - pos) * t;
}

void SwipePageViewWithDots::readProps(const eng::Props& props) {
    snapSpeed = props.getFloat("snapSpeed", snapSpeed);
    activeDotColor = props.getColor("activeDotColor", activeDotColor);
    inactiveDotColor = props.getColor("inactiveDotColor", inactiveDotColor);
}

const eng::FieldTable* SwipePageViewWithDots::fields() const {
    static const eng::Fields<SwipePageViewWithDots> table{
        {"pageDots", &SwipePageViewWithDots::pageDots},
    };
    return &table;
}

void SwipePageViewWithDots::refreshPages() {
    eng::ScrollView* sv = scrollRect.get();
    eng::Node* content = sv ? sv->content() : nullptr;
    pagePositions = positionsFor(content ? content->childCount() : 0);
    // Keeps the index valid when pages have gone. With no pages it is still 0, so users of
    // pagePositions check for an empty list before indexing.
    if (currentPageIndex >= static_cast<int>(pagePositions.size())) currentPageIndex = 0;
}

void SwipePageViewWithDots::colorDots() {
    // The loop follows the dots, not the pages: surplus dots stay in the inactive colour, and a
    // page without a dot lights none.
    for (size_t i = 0; i < pageDots.size(); ++i)
        if (eng::Image* dot = pageDots[i].get())
            dot->color = static_cast<int>(i) == currentPageIndex ? activeDotColor : inactiveDotColor;
}

void SwipePageViewWithDots::onFirstShown() {
    if (auto* sv = node()->getComponent<eng::ScrollView>()) scrollRect = eng::Weak<eng::ScrollView>(sv);
    // Needs scrollRect from the line above, as the page count is taken from its content.
    refreshPages();
    colorDots();
}

void SwipePageViewWithDots::onBeginDrag(eng::PointerEvent&) { isDragging = true; }

void SwipePageViewWithDots::onEndDrag(eng::PointerEvent&) {
    // Cleared before the early return, so the flag cannot stay set when there is nothing to snap
    // to.
    isDragging = false;
    eng::ScrollView* sv = scrollRect.get();
    if (!sv || pagePositions.empty()) return;
    currentPageIndex = nearestPage(pagePositions, sv->horizontalNormalizedPosition());
    colorDots();
}

void SwipePageViewWithDots::onUpdate(float dt) {
    eng::ScrollView* sv = scrollRect.get();
    if (isDragging || !sv || pagePositions.empty()) return;
    const float target = pagePositions[static_cast<size_t>(currentPageIndex)];
    const float pos = sv->horizontalNormalizedPosition();
    if (pos == target) return;
    // The strip eases by itself: inertia would fight the snap.
    sv->stopMovement();
    sv->setHorizontalNormalizedPosition(snapStep(pos, target, dt, snapSpeed));
}
