/*
 * Shows a two-page demo built from a JSON template. Starting the scene makes sure there is a
 * canvas root and a text manager, then instantiates the template under that root. Once first
 * shown, the demo component wires the page buttons, starts the tweens, builds the list rows and
 * opens page 1; from then on a click runs the button's stored callback, which switches pages by
 * toggling which node is active. The types must be registered before a template can name them.
 */
#include "app/demo/EngineDemo.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/ResLoader.h"
#include "framework/text/LanguageUtils.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/TextIds.h"
#include "game/mgr/TextStrUtils.h"

namespace app {

// A button without a handler ignores the click. The demo's handlers hide the page their own button
// stands on while the click is still being handled.
void DemoButton::onPointerClick(eng::PointerEvent&) {
    if (onClick) onClick();
}

void EngineDemo::registerTypes() {
    static bool done = false;  // once per process: the registry refuses a name twice
    if (done) return;
    done = true;
    auto& reg = eng::ComponentRegistry::get();
    reg.registerType<EngineDemo>("EngineDemo");
    reg.registerType<DemoButton>("DemoButton");
}

void EngineDemo::registerScene() {
    eng::World::get().registerScene(kScene, [] {
        eng::Node* root = eng::World::get().findRoot("UIRoot");
        if (!root) {
            root = eng::Node::create("UIRoot");
            root->addComponent<eng::Canvas>();
            root->addComponent<eng::CanvasScaler>();
        }
        // The demo's texts come from the game's text table: read it when the demo starts before
        // the game has (the labels take their texts once it is in).
        if (!DataMgr::Instance()) {
            fw::LanguageUtils::init();
            if (!fw::ResLoader::Instance()) fw::ResLoader::Create();
            DataMgr::Create();
        }
        // Text 1 serves as the probe for a loaded table. The load state is tested too, so that a
        // load already under way is not started twice.
        if (DataMgr* data = DataMgr::Instance(); data && !data->GetTextString(1) && data->loadState() != DataMgr::LoadState::Loading)
            data->LoadJsons([] {});
        eng::AssetStore::get().loadTemplate("Assets/Bundles/Templates/EngineDemo.json", [](const auto& templ) {
            // Looked up again by name, so the callback keeps no node pointer that may be stale
            // when the template arrives.
            eng::Node* ui = eng::World::get().findRoot("UIRoot");
            if (ui) eng::TemplateLoader::instantiate(*templ, ui);
        });
    });
}

void EngineDemo::onFirstShown() {
    eng::Node* n = node();
    for (const char* path : {"Page1/BtnNext", "Page2/BtnBack"}) {
        eng::Node* b = n->find(path);
        if (!b) continue;
        // Reuses a DemoButton the template already put there, so the node does not get two.
        auto* btn = b->getComponent<DemoButton>();
        if (!btn) btn = b->addComponent<DemoButton>();
        const int target = std::string(path).find("Next") != std::string::npos ? 2 : 1;
        btn->onClick = [this, target] { showPage(target); };
    }
    // A slow spin and a pulse, so the screenshots show tweens at work.
    if (eng::Node* spin = n->find("Page1/Badge"))
        eng::Tweens::rotateTo(spin, spin->rotationZ + 360, 12.0f)->withEase(eng::Ease::Linear)->withLoops(-1, eng::LoopType::Incremental);
    if (eng::Node* radial = n->find("Page1/Radial"))
        if (auto* img = radial->getComponent<eng::Image>())
            eng::Tweens::fillTo(img, 1.0f, 3.0f)->withLoops(-1, eng::LoopType::Yoyo);
    fillList();
    showPage(1);
}

// A number other than 1 or 2 hides both pages.
void EngineDemo::showPage(int page) {
    if (eng::Node* p1 = node()->find("Page1")) p1->setActive(page == 1);
    if (eng::Node* p2 = node()->find("Page2")) p2->setActive(page == 2);
}

// Only appends: a second call would lay another 24 rows over the first ones.
void EngineDemo::fillList() {
    eng::Node* content = node()->find("Page2/List/Viewport/Content");
    if (!content) return;
    constexpr int kLines = TextIds::lastDemoLine - TextIds::firstDemoLine + 1;
    for (int i = 0; i < 24; ++i) {
        eng::Node* row = eng::Node::create("Row" + std::to_string(i + 1), content);
        row->anchorMin = {0, 1};
        row->anchorMax = {1, 1};
        row->pivot = {0.5f, 1};
        row->sizeDelta = {0, 96};
        // Rows hang from the content's top edge, 96 high with a gap of 10: row 0 starts at -10,
        // row 1 at -116, row 23 at -2448.
        row->anchoredPosition = {0, -10.0f - 106.0f * static_cast<float>(i)};
        auto* bg = row->addComponent<eng::Image>();
        bg->color = i % 2 ? eng::Color::fromHex(0xFFFDF7) : eng::Color::fromHex(0xF3D98B, 0.6f);
        eng::Node* label = eng::Node::create("Label", row);
        label->stretchToParent();
        label->sizeDelta = {-48, 0};
        auto* t = label->addComponent<eng::Text>();
        // The remainder starts the demo lines over when there are fewer than 24, while the number
        // in front runs on.
        t->text = std::to_string(i + 1) + ". " + TextStrUtils::GetString(TextIds::firstDemoLine + i % kLines);
        t->fontSize = 30;
        t->color = eng::Color::fromHex(0x2B2B2B);
        t->alignment = eng::Text::Alignment::MiddleLeft;
    }
    // 20 + 106 * 24 = 2564; the last row ends at 2448 + 96 = 2544, which leaves 20 below it.
    content->sizeDelta = {0, 20.0f + 106.0f * 24};
}

}  // namespace app
