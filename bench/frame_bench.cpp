// One frame of updates of a busy UI, without rendering: a tree of 2,000 nodes (a root canvas,
// five screens of nested panels, each with a scrolling list of rows laid out by layout groups,
// a skeletal character) with 200 running tweens (breathing buttons, wiggle sequences, moving
// and fading icons). A frame is the component pass, the tween step and the layout pass.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/Props.h"
#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// Target for the whole tree. addScreen derives no count itself: Scene works out the rows per
// screen from this number and tops up the remainder, so changing it rescales every list.
constexpr int kNodes = 2000;
constexpr int kTweens = 200;
// A fixed step, so each measured frame advances the animations by the same game time however long
// the frame really took.
constexpr float kDt = 1.0f / 60;

// The clip name "animation" must match the name addScreen passes to play. Each bone track ends at
// 3 s on its value at 0 s, so looping shows no jump; the eyes swap to the closed image at 2.8 s
// and back at 2.95 s, before the loop restarts.
const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 200},
            {"name": "head", "parent": "body", "y": 180}, {"name": "armL", "parent": "body", "x": -60, "y": 120},
            {"name": "armR", "parent": "body", "x": 60, "y": 120}],
  "slots": [{"name": "body", "bone": "body", "image": "body.png", "size": [200, 400]},
            {"name": "head", "bone": "head", "image": "head.png", "size": [160, 160]},
            {"name": "eyes", "bone": "head", "image": "eyes.png", "size": [100, 30]}],
  "animations": {"animation": {"duration": 3,
    "bones": {"body": {"rotate": [{"time": 0, "value": 0, "curve": "smooth"}, {"time": 1.5, "value": 2, "curve": "smooth"}, {"time": 3, "value": 0}]},
              "head": {"translate": [{"time": 0, "y": 0, "curve": "smooth"}, {"time": 1.5, "y": 4, "curve": "smooth"}, {"time": 3, "y": 0}]},
              "armL": {"rotate": [{"time": 0, "value": 0}, {"time": 1.5, "value": -6}, {"time": 3, "value": 0}]},
              "armR": {"rotate": [{"time": 0, "value": 0}, {"time": 1.5, "value": 6}, {"time": 3, "value": 0}]}},
    "slots": {"eyes": {"attachment": [{"time": 2.8, "image": "closed.png"}, {"time": 2.95, "image": "eyes.png"}]}}}}
})";

// Running node count and non-owning pointers into the tree. addRow pushes to all three lists
// together, so one index names the same row in each; startTweens relies on that when it goes from
// an icon to its row.
struct Ui {
    int nodes = 0;
    std::vector<Node*> buttons, icons, rows;
};

// Every node of the scene has to be created through here, because Scene compares the count with
// kNodes to decide how many badges to add.
Node* make(Ui& ui, const std::string& name, Node* parent) {
    ++ui.nodes;
    return Node::create(name, parent);
}

// A list row: background, icon, two labels and a button with its caption.
void addRow(Ui& ui, Node* content, int i) {
    // This row makes seven nodes: row, icon, texts, name, line, btn and caption. The 7 in Scene's
    // row formula must change if a node is added or removed here.
    Node* row = make(ui, "row" + std::to_string(i), content);
    row->addComponent<Image>();
    auto* h = row->addComponent<HorizontalLayoutGroup>();
    h->spacing = 12;
    h->padding = {16, 16, 8, 8};
    h->childForceExpandWidth = false;
    row->setSize({700, 120});
    Node* icon = make(ui, "icon", row);
    icon->addComponent<Image>();
    icon->setSize({96, 96});
    Node* texts = make(ui, "texts", row);
    auto* v = texts->addComponent<VerticalLayoutGroup>();
    v->childForceExpandHeight = false;
    Node* name = make(ui, "name", texts);
    name->addComponent<Text>()->text = "宫女" + std::to_string(i);
    Node* line = make(ui, "line", texts);
    line->addComponent<Text>()->text = "今日可有什么新鲜事？";
    Node* button = make(ui, "btn", row);
    button->addComponent<Image>();
    button->setSize({140, 64});
    Node* caption = make(ui, "caption", button);
    caption->addComponent<Text>()->text = "领取";
    caption->stretchToParent();
    ui.rows.push_back(row);
    ui.icons.push_back(icon);
    ui.buttons.push_back(button);
}

// A screen: background, title bar, a panel with a scrolling list, a skeletal character.
void addScreen(Ui& ui, Node* root, int s, int rows, const std::shared_ptr<SkeletonData>& skeleton) {
    // Eight nodes are made here besides the rows: view, bg, top, title, rolesprite, panel,
    // Viewport and Content. Scene subtracts that 8 when it sizes the lists.
    Node* view = make(ui, "View" + std::to_string(s), root);
    view->stretchToParent();
    Node* bg = make(ui, "bg", view);
    bg->stretchToParent();
    bg->addComponent<Image>();
    Node* top = make(ui, "top", view);
    top->addComponent<Image>();
    Node* title = make(ui, "title", top);
    title->addComponent<Text>()->text = "第三章：初入宫门";
    Node* role = make(ui, "rolesprite", view);
    auto* g = role->addComponent<SkeletonGraphic>();
    g->setData(skeleton);
    g->play("animation", true);
    Node* panel = make(ui, "panel", view);
    panel->addComponent<Image>();
    panel->setSize({720, 1000});
    Node* viewport = make(ui, "Viewport", panel);
    viewport->stretchToParent();
    Node* content = make(ui, "Content", viewport);
    // Both anchors have y = 1, so the content follows the viewport's width but takes no height
    // from it; the SizeFitter below supplies the height from the rows.
    content->setAnchors({0, 1}, {1, 1});
    auto* list = content->addComponent<VerticalLayoutGroup>();
    list->spacing = 8;
    list->childForceExpandHeight = false;
    content->addComponent<SizeFitter>()->verticalFit = SizeFitter::Fit::PreferredSize;
    for (int i = 0; i < rows; ++i) addRow(ui, content, i);
}

// The world is declared before the Ui and so is constructed first and destroyed last, which keeps
// it in place while the constructor builds the tree.
struct Scene {
    testworld::TestWorld world;
    Ui ui;
    Scene() {
        std::string error;
        auto skeleton = SkeletonData::parse(Json::parse(kSkeleton), error);
        Node* root = make(ui, "UIRoot", nullptr);
        root->addComponent<Canvas>();
        root->addComponent<CanvasScaler>();
        World::get().fitRootCanvases();
        // Five screens of 8 + 7 x rows nodes; the rest of the 2,000 are badges.
        const int rows = ((kNodes - 2) / 5 - 8) / 7;
        // With 2,000 nodes: (1998 / 5 - 8) / 7 = 55 rows in integer division, so a screen has 8 +
        // 385 = 393 nodes and the five have 1,965.
        for (int s = 0; s < 5; ++s) addScreen(ui, root, s, rows, skeleton);
        // The root and this node bring the count to 1,967, leaving 33 badges for the loop.
        Node* badges = make(ui, "badges", root);
        while (ui.nodes < kNodes) make(ui, "badge" + std::to_string(ui.nodes), badges)->addComponent<Image>();
        // Runs only after the screens exist, since it picks its targets from the lists that addRow
        // filled.
        startTweens();
        frame();  // first frame: components start, text is measured, layout settles
    }
    // One counter runs through the three loops, so their limits are cumulative: 100 button
    // scalings, then 50 icon sequences up to 150, then 50 moves and fades up to 200. Everything
    // loops without end, so the load stays constant during a measurement.
    void startTweens() {
        int made = 0;
        for (size_t i = 0; made < kTweens / 2 && i < ui.buttons.size(); ++i, ++made)
            Tweens::scaleTo(ui.buttons[i], 1.02f, 1.5f)->withEase(Ease::InOutSine)->withLoops(-1, LoopType::Yoyo);
        for (size_t i = 0; made < kTweens * 3 / 4 && i < ui.icons.size(); ++i, ++made) {
            Node* b = ui.icons[i];
            auto seq = Tweens::sequence();
            // One round lasts 3 x 0.5 + 1 = 2.5 s and ends at angle 0, so the next starts from
            // rest.
            seq->append(Tweens::rotateTo(b, 10, 0.5f)->withEase(Ease::InOutQuad))
                ->append(Tweens::rotateTo(b, -10, 0.5f)->withEase(Ease::InOutQuad))
                ->append(Tweens::rotateTo(b, 0, 0.5f)->withEase(Ease::InOutQuad))
                ->appendInterval(1.0f)
                ->withLoops(-1);
        }
        // Starting halfway, at icon 137 of 275, keeps these targets (137 to 186) apart from icons
        // 0 to 49, which the sequences rotate. Odd counts fade the icon; even ones move the name
        // label of the same row.
        for (size_t i = ui.icons.size() / 2; made < kTweens && i < ui.icons.size(); ++i, ++made) {
            if (made % 2)
                Tweens::fadeTo(ui.icons[i], 0.2f, 0.8f)->withLoops(-1, LoopType::Yoyo);
            else
                Tweens::moveBy(ui.rows[i]->find("texts/name"), {0, 6}, 0.6f)->withLoops(-1, LoopType::Yoyo)->withUnscaledTime();
        }
    }
    // Static because it works on the global clock, world and tween manager; a Scene must still be
    // alive while it runs. The clock steps first, since the component pass reads Time::deltaTime,
    // and layout comes last so that it sees what components and tweens changed.
    static void frame(bool layout = true) {
        Time::step(kDt);
        World::get().updateComponents(Time::deltaTime);
        TweenManager::get().step();
        World::get().endOfFrame();
        if (layout) runLayout();
    }
};

void BM_FrameUpdate(benchmark::State& state) {
    // Built outside the timed loop, so neither the tree's construction nor its first frame is
    // measured.
    Scene scene;
    for (auto _ : state) Scene::frame();
    state.counters["nodes"] = scene.ui.nodes;
    state.counters["tweens"] = TweenManager::get().activeCount();
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

// The same frame without the layout pass, to see what layout costs.
void BM_FrameUpdateNoLayout(benchmark::State& state) {
    // The constructor still runs one frame with layout, so this starts from the same settled tree
    // as the full-frame measurement.
    Scene scene;
    for (auto _ : state) Scene::frame(false);
}
BENCHMARK(BM_FrameUpdateNoLayout)->Unit(benchmark::kMicrosecond);

// The tween step alone.
void BM_TweenStep(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        // The clock has to advance for the tweens to progress, so its small cost is part of this
        // figure.
        Time::step(kDt);
        TweenManager::get().step();
    }
}
BENCHMARK(BM_TweenStep)->Unit(benchmark::kMicrosecond);

}  // namespace
