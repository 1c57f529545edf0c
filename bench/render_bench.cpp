// Software rendering of a full 750 x 1334 frame of a typical game screen: a full-screen
// background, 60 pictures (20 of them nine-sliced panels, a few turned) and 40 Chinese labels.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

using namespace eng;

namespace {

// Makes a picture in memory so that no file is read. `border` is in the order left, bottom, right,
// top, the same order as the sprite fields filled at the end.
SpritePtr gradientSprite(int w, int h, std::array<float, 4> border = {0, 0, 0, 0}) {
    auto s = std::make_shared<Sprite>();
    s->pixels = std::make_shared<Pixels>();
    s->pixels->width = w;
    s->pixels->height = h;
    // Four bytes a pixel: 750 x 1334 takes 4,002,000. The cast comes first so the whole product is
    // computed in size_t.
    s->pixels->rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = s->pixels->rgba.data() + (static_cast<size_t>(y) * w + x) * 4;
            // Integer division keeps the channels within a byte: at width 64 the last column gives
            // 160 + 90 * 63 / 64 = 248, and green stays below 180.
            p[0] = static_cast<std::uint8_t>(160 + 90 * x / w);
            p[1] = static_cast<std::uint8_t>(60 + 120 * y / h);
            p[2] = 60;
            // Every seventh diagonal is partly transparent, so the picture is not opaque
            // throughout and blending has work to do.
            p[3] = (x + y) % 7 == 0 ? 200 : 255;
        }
    s->borderLeft = border[0];
    s->borderBottom = border[1];
    s->borderRight = border[2];
    s->borderTop = border[3];
    return s;
}

// Nine lines, matching the `% 9` used to pick them; the last and longest is also the source text
// for BM_BreakLines.
const char* const kLines[] = {"皇上驾到，众人跪迎。", "今日可有什么新鲜事？", "娘娘请用茶", "御花园的牡丹开了",
                              "金币 12800", "第三章：初入宫门", "领取奖励", "签到第五天",
                              "她微微一笑，说道：「本宫自有分寸。」你只需安心等候便是。"};

// `labels` are borrowed pointers to components of nodes in the World, so they must not be used
// after World::clear().
struct Screen {
    std::vector<Text*> labels;
    std::unique_ptr<RenderBackend> backend;
};

Screen buildScreen() {
    World::get().clear();
    Screen s;
    s.backend = RenderBackend::createHeadless(750, 1334);
    Node* root = Node::create("UIRoot");
    root->addComponent<Canvas>();
    root->addComponent<CanvasScaler>();
    World::get().fitRootCanvases();

    Node* bg = Node::create("bg", root);
    bg->stretchToParent();
    bg->addComponent<Image>()->sprite = gradientSprite(750, 1334);

    // One panel and one icon sprite are shared by all 60 pictures, so with the background the
    // screen has only three distinct sprites.
    auto panel = gradientSprite(64, 64, {16, 16, 16, 16});
    auto icon = gradientSprite(96, 96);
    for (int i = 0; i < 60; ++i) {
        Node* n = Node::create("img" + std::to_string(i), root);
        n->setAnchors({0, 0}, {0, 0});
        // Six columns and ten rows, 120 apart: picture 59 lands at (660, 1160). Panels are 220
        // wide, so they overlap their neighbours.
        n->anchoredPosition = {60.0f + (i % 6) * 120.0f, 80.0f + (i / 6) * 120.0f};
        auto* img = n->addComponent<Image>();
        if (i % 3 == 0) {
            img->sprite = panel;
            img->type = Image::Type::Sliced;
            n->setSize({220, 110});
        } else {
            img->sprite = icon;
            n->setSize({96, 96});
        }
        // Turns six pictures: 15 and 45 are panels, while 5, 25, 35 and 55 are icons, so both
        // kinds are drawn rotated.
        if (i % 10 == 5) n->rotationZ = 15;
    }
    for (int i = 0; i < 40; ++i) {
        Node* n = Node::create("label" + std::to_string(i), root);
        n->setAnchors({0, 0}, {0, 0});
        // Two columns of twenty, up to (560, 1276) for label 39. The boxes of 340 x 60 fit inside
        // the steps of 370 and 64, so labels don't overlap.
        n->anchoredPosition = {190.0f + (i % 2) * 370.0f, 60.0f + (i / 2) * 64.0f};
        n->setSize({340, 60});
        auto* t = n->addComponent<Text>();
        t->text = kLines[i % 9];
        t->fontSize = i % 4 == 0 ? 40.0f : 28.0f;
        t->font = i % 4 == 0 ? "kai" : "sans";
        t->alignment = Text::Alignment::MiddleCenter;
        t->color = Color::fromHex(0x2B2B2B);
        s.labels.push_back(t);
    }
    return s;
}

// Every texture made once: what a still screen costs.
void BM_FrameCached(benchmark::State& state) {
    Screen s = buildScreen();
    // An untimed frame first, so that the loop doesn't include first-use costs.
    s.backend->renderFrame();
    for (auto _ : state) s.backend->renderFrame();
    World::get().clear();
}
BENCHMARK(BM_FrameCached)->Unit(benchmark::kMillisecond);

// Ten labels change every frame (counters, timers): their glyphs are rendered again.
void BM_FrameTenLabelsChanging(benchmark::State& state) {
    Screen s = buildScreen();
    s.backend->renderFrame();
    int n = 0;
    for (auto _ : state) {
        ++n;
        for (int i = 0; i < 10; ++i) {
            // Picks labels 1, 5, up to 37. None is a multiple of 4, so all ten use the 28-point
            // "sans" style.
            const size_t k = static_cast<size_t>(i) * 4 + 1;
            s.labels[k]->text = std::string(kLines[k % 9]) + std::to_string(n % 10);  // same length as before
        }
        s.backend->renderFrame();
    }
    World::get().clear();
}
BENCHMARK(BM_FrameTenLabelsChanging)->Unit(benchmark::kMillisecond);

// The first frame of a screen: every label rendered, every sprite uploaded.
void BM_FrameCold(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Screen s = buildScreen();
        state.ResumeTiming();
        s.backend->renderFrame();
        state.PauseTiming();
        World::get().clear();
        // Reset by hand while timing is paused; left to the end of the scope, the backend's
        // destruction would be timed.
        s.backend.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrameCold)->Unit(benchmark::kMillisecond);

// Line breaking of a long chat line, without fonts.
void BM_BreakLines(benchmark::State& state) {
    // The text is 224 characters, each measured as 28 wide, so at most 15 fit in 440 (420; a
    // sixteenth would need 448).
    std::string text;
    for (int i = 0; i < 8; ++i) text += kLines[8];
    for (auto _ : state)
        benchmark::DoNotOptimize(TextLayout::breakLines(text, 440, [](char32_t c) { return c >= 0x2E80 ? 28.0f : 14.0f; }));
}
BENCHMARK(BM_BreakLines);

}  // namespace
