// Cost of the per-frame passes this engine runs over a UI of about 2,000 nodes: the layout (of
// the still UI, where the pass is left out once settled, and with one change a frame, where it
// runs whole), the draw list (also used by every pointer hit test), a hit test and the component
// update.
#include <benchmark/benchmark.h>

#include "engine/core/Canvas.h"
#include "engine/core/DrawList.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"

using namespace eng;

namespace {

class Row : public Component {
public:
    bool catchesPointer() const override { return true; }
    std::optional<Vec2> preferredSize() const override { return Vec2{200, 40}; }
    void onUpdate(float dt) override { _t += dt; }

private:
    float _t = 0;
};

// 20 scrolling lists of 33 rows, each row with two plain children: 2,000 nodes or so.
void buildUi() {
    World::get().clear();
    Node* ui = Node::create("ui");
    ui->addComponent<Canvas>();
    ui->addComponent<CanvasScaler>();
    World::get().fitRootCanvases();
    for (int l = 0; l < 20; ++l) {
        Node* view = Node::create("list", ui);
        view->sizeDelta = {300, 600};
        view->addComponent<ScrollView>();
        Node* content = Node::create("content", view);
        content->setAnchors({0, 1}, {1, 1});
        content->pivot = {0.5f, 1};
        auto* g = content->addComponent<VerticalLayoutGroup>();
        g->spacing = 4;
        g->childForceExpandHeight = false;
        content->addComponent<SizeFitter>()->verticalFit = SizeFitter::Fit::PreferredSize;
        for (int r = 0; r < 33; ++r) {
            Node* row = Node::create("row", content);
            row->addComponent<Row>();
            Node::create("icon", row);
            Node::create("label", row);
        }
    }
}

void BM_RunLayout(benchmark::State& state) {
    buildUi();
    for (auto _ : state) runLayout();
    state.counters["passes run"] = static_cast<double>(layoutPassesRun());
}
BENCHMARK(BM_RunLayout)->Unit(benchmark::kMicrosecond);

// The first list's spacing changes every frame: the whole pass runs each time.
void BM_RunLayoutAfterAChange(benchmark::State& state) {
    buildUi();
    auto* g = World::get().roots().front()->child(0)->child(0)->getComponent<VerticalLayoutGroup>();
    const long before = layoutPassesRun();
    for (auto _ : state) {
        g->spacing = g->spacing == 4 ? 5 : 4;
        runLayout();
    }
    state.counters["passes run per frame"] = static_cast<double>(layoutPassesRun() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RunLayoutAfterAChange)->Unit(benchmark::kMicrosecond);

void BM_BuildDrawList(benchmark::State& state) {
    buildUi();
    std::vector<DrawItem> items;
    for (auto _ : state) {
        buildDrawList(items);
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
    buildUi();
    for (auto _ : state) benchmark::DoNotOptimize(Input::hitTest({375, 667}));
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

void BM_UpdateComponents(benchmark::State& state) {
    buildUi();
    for (auto _ : state) World::get().updateComponents(1.0f / 60);
}
BENCHMARK(BM_UpdateComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
