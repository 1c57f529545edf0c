/*
 * Walks each root that has a canvas depth first, puts an enter and an exit item per visited node
 * into layers, then joins the layers by sort order. The layers live in one static Builder that
 * every call resets and refills, so calls must not overlap.
 */
#include "engine/core/DrawList.h"

#include <algorithm>

#include "engine/core/Canvas.h"
#include "engine/core/World.h"

namespace eng {
namespace {
constexpr size_t kNone = static_cast<size_t>(-1);

struct Layer {
    int sortOrder = 0;
    std::vector<DrawItem> items;
};

// Kept between frames: the layers' item vectors keep their capacity.
struct Builder {
    std::vector<Layer> layers;
    std::vector<size_t> order;
    size_t used = 0;

    size_t open(int sortOrder) {
        // Layers past `used` are left from earlier calls; one is reused if there is any, and its
        // items are cleared.
        if (used == layers.size()) layers.emplace_back();
        layers[used].sortOrder = sortOrder;
        layers[used].items.clear();
        return used++;
    }

    // alpha and blocks are passed by value, so a group affects its own node and the subtree but
    // not siblings: a group of 0.5 under another of 0.5 draws at 0.25.
    void walk(Node* n, const Affine& parentWorld, float alpha, bool blocks, size_t layer) {
        if (!n->activeInHierarchy() || n->destroyRequested()) return;
        const Affine world = parentWorld * n->localToParent();
        Canvas* cv = nullptr;
        for (auto& c : n->components()) {
            if (!c->enabled() || c->coreKind() == Component::CoreKind::Other) continue;
            if (c->coreKind() == Component::CoreKind::CanvasGroup) {
                auto* g = static_cast<CanvasGroup*>(c.get());
                alpha *= g->alpha;
                blocks = blocks && g->blocksPointers;
            } else if (!cv) {
                cv = static_cast<Canvas*>(c.get());
            }
        }
        // A nested canvas without overrideSorting stays in the layer of its parent, and its own
        // sortOrder is not used.
        if (layer == kNone || (cv && (cv->overrideSorting || !n->parent()))) layer = open(cv ? cv->sortOrder : 0);
        // Index, not reference: opening a layer below may move the layer vector.
        const int so = layers[layer].sortOrder;
        layers[layer].items.push_back({n, world, alpha, so, false, blocks});
        for (int i = 0; i < n->childCount(); ++i) walk(n->child(i), world, alpha, blocks, layer);
        layers[layer].items.push_back({n, world, alpha, so, true, blocks});
    }
};

Builder& builder() {
    static Builder b;
    return b;
}
}  // namespace

void buildDrawList(std::vector<DrawItem>& out) {
    Builder& b = builder();
    b.used = 0;
    out.clear();
    for (auto& r : World::get().roots()) {
        // Only roots with a canvas are UI; a root whose canvas is disabled draws at order 0.
        if (!r->getComponent<Canvas>()) continue;
        b.walk(r.get(), Affine{}, 1.0f, true, kNone);
    }
    b.order.resize(b.used);
    for (size_t i = 0; i < b.used; ++i) b.order[i] = i;
    // Must be stable to keep ties in tree order: layers opened with orders 0, 5, 0 come out as
    // first, third, second.
    std::stable_sort(b.order.begin(), b.order.end(), [&b](size_t x, size_t y) { return b.layers[x].sortOrder < b.layers[y].sortOrder; });
    for (size_t i : b.order) out.insert(out.end(), b.layers[i].items.begin(), b.layers[i].items.end());
}

std::vector<DrawItem> buildDrawList() {
    std::vector<DrawItem> out;
    buildDrawList(out);
    return out;
}

}  // namespace eng
