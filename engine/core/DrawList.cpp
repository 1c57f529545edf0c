#include "engine/core/DrawList.h"

#include <algorithm>

#include "engine/core/Canvas.h"
#include "engine/core/World.h"

namespace eng {
namespace {
struct Layer { int sortOrder; size_t order; std::vector<DrawItem> items; };

void walk(Node* n, const Affine& parentWorld, float alpha, bool blocks, size_t layerIdx, std::vector<Layer>& layers) {
    if (!n->activeInHierarchy() || n->destroyRequested()) return;
    const Affine world = parentWorld * n->localToParent();
    if (auto* g = n->getComponent<CanvasGroup>(); g && g->enabled()) {
        alpha *= g->alpha;
        blocks = blocks && g->blocksPointers;
    }
    auto* cv = n->getComponent<Canvas>();
    if (cv && cv->enabled() && (cv->overrideSorting || !n->parent())) {
        layers.push_back({cv->sortOrder, layers.size(), {}});
        layerIdx = layers.size() - 1;
    }
    const int so = layers[layerIdx].sortOrder;
    layers[layerIdx].items.push_back({n, world, alpha, so, false, blocks});
    for (int i = 0; i < n->childCount(); ++i) walk(n->child(i), world, alpha, blocks, layerIdx, layers);
    layers[layerIdx].items.push_back({n, world, alpha, so, true, blocks});
}
}  // namespace

std::vector<DrawItem> buildDrawList() {
    std::vector<Layer> layers;
    for (auto& r : World::get().roots()) {
        if (!r->getComponent<Canvas>()) continue;
        layers.push_back({0, layers.size(), {}});
        walk(r.get(), Affine{}, 1.0f, true, layers.size() - 1, layers);
    }
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.sortOrder < b.sortOrder; });
    std::vector<DrawItem> out;
    for (auto& l : layers) out.insert(out.end(), l.items.begin(), l.items.end());
    return out;
}

}  // namespace eng
