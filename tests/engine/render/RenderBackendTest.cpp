#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/core/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/PngIo.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

struct Rgba { int r, g, b, a; };

// Rows run from the top, four bytes a pixel, so (75, 592) in a 375-wide frame starts at byte (592
// * 375 + 75) * 4 = 888300. x and y must lie inside the picture.
Rgba at(const Pixels& p, int x, int y) {
    const std::uint8_t* q = p.rgba.data() + (static_cast<size_t>(y) * p.width + x) * 4;
    return {q[0], q[1], q[2], q[3]};
}

::testing::AssertionResult near(Rgba got, Rgba want, int tol = 3) {
    if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r << ","
                                         << want.g << "," << want.b << ")";
}

const Rgba kPaper{0xF5, 0xEB, 0xD7, 255};
const Rgba kRed{255, 0, 0, 255};
const Rgba kGreen{0, 255, 0, 255};

// A 375 x 667 frame shows the 750 x 1334 design at half scale: design (x, y) is pixel
// (x / 2, 667 - y / 2).
class HeadlessRender : public ::testing::Test {
protected:
    void SetUp() override {
        World::get().clear();
        // Taken before the backend exists, because creating one sets Screen::size to its own frame
        // size.
        savedScreen = Screen::size;
        backend = RenderBackend::createHeadless(375, 667);
        ASSERT_TRUE(backend);
        root = Node::create("UIRoot");
        root->addComponent<Canvas>();
        root->addComponent<CanvasScaler>();
        World::get().fitRootCanvases();
    }
    void TearDown() override {
        // The nodes go before the fixture's backend is released; uninstall also runs after tests
        // that installed nothing.
        World::get().clear();
        RenderBackend::uninstall();
        backend.reset();
        Screen::size = savedScreen;  // other suites expect the design-sized screen
    }
    // A node with its bottom-left corner at a design position under the root.
    Node* box(Node* parent, Rect r, Color c) {
        Node* n = Node::create("box", parent);
        // With anchors and pivot at zero, anchoredPosition is the offset from the parent's
        // bottom-left corner to the node's own. Under a parent at design (100, 100), a box at
        // (-100, -100) therefore starts at design (0, 0).
        n->setAnchors({0, 0}, {0, 0});
        n->pivot = {0, 0};
        n->anchoredPosition = {r.x, r.y};
        n->sizeDelta = {r.w, r.h};
        n->addComponent<Image>()->color = c;
        return n;
    }
    Pixels frame() {
        backend->renderFrame();
        return backend->readPixels();
    }
    std::unique_ptr<RenderBackend> backend;
    Node* root = nullptr;
    Vec2 savedScreen;
};

TEST_F(HeadlessRender, ScreenAndScaleFollowTheFrame) {
    EXPECT_EQ(Screen::size, (Vec2{375, 667}));
    backend->renderFrame();
    EXPECT_NEAR(backend->pixelsPerUnit(), 0.5f, 1e-4f);
    EXPECT_NEAR(root->size().x, 750, 0.1f);
}

TEST_F(HeadlessRender, SolidImageLandsWhereItShould) {
    box(root, {100, 100, 100, 100}, {1, 0, 0, 1});
    const Pixels p = frame();
    ASSERT_EQ(p.width, 375);
    // Design 100..200 covers pixel columns 50..100 and rows 567..617. The second sample lies just
    // inside the bottom-left corner; the next two are paper, two pixels outside the left and top
    // edges.
    EXPECT_TRUE(near(at(p, 75, 667 - 75), kRed));
    EXPECT_TRUE(near(at(p, 51, 667 - 51), kRed));
    EXPECT_TRUE(near(at(p, 48, 667 - 75), kPaper));   // left of it
    EXPECT_TRUE(near(at(p, 75, 667 - 102), kPaper));  // above it
    EXPECT_TRUE(near(at(p, 10, 10), kPaper));
}

TEST_F(HeadlessRender, RotatedNodeTurnsAroundItsPivot) {
    // A 300 x 20 bar centred at (375, 667), turned 90 degrees: it becomes vertical.
    Node* bar = box(root, {0, 0, 300, 20}, {1, 0, 0, 1});
    // box() ties a node to the bottom-left corner, so anchors and pivot both move to the middle;
    // otherwise the bar would turn about its own corner.
    bar->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    bar->pivot = {0.5f, 0.5f};
    bar->anchoredPosition = {0, 0};
    bar->rotationZ = 90;
    const Pixels p = frame();
    // At half scale the turned bar is 10 pixels wide and reaches 75 up and down from the centre,
    // so 60 above or below is inside it and 60 sideways is not.
    const int cx = 187, cy = 333;
    EXPECT_TRUE(near(at(p, cx, cy - 60), kRed));   // above the centre
    EXPECT_TRUE(near(at(p, cx, cy + 60), kRed));   // below
    EXPECT_TRUE(near(at(p, cx + 60, cy), kPaper));  // where the unturned bar would be
}

TEST_F(HeadlessRender, GroupAlphaBlendsWithThePaper) {
    Node* n = box(root, {100, 100, 100, 100}, {0, 0, 1, 1});
    n->addComponent<CanvasGroup>()->alpha = 0.5f;
    box(root, {300, 100, 100, 100}, {0, 0, 1, 0.5f});  // the same through the colour's alpha
    const Pixels p = frame();
    // Half blue over paper, rounded: red (245 + 1) / 2 = 123, green (235 + 1) / 2 = 118, blue (215
    // + 255) / 2 = 235.
    const Rgba half{(0xF5 + 1) / 2, (0xEB + 1) / 2, (0xD7 + 255) / 2, 255};
    EXPECT_TRUE(near(at(p, 75, 667 - 75), half));
    EXPECT_TRUE(near(at(p, 175, 667 - 75), half));
}

TEST_F(HeadlessRender, MaskClipsChildrenAndNestedMasksIntersect) {
    // Zero alpha keeps the mask's own image from showing, so what is seen comes from its children.
    // It covers design 100..300, pixels 50..150 from the left and bottom.
    Node* outer = box(root, {100, 100, 200, 200}, {1, 1, 1, 0});
    outer->addComponent<RectMask>();
    Node* child = box(outer, {-100, -100, 600, 600}, {0, 1, 0, 1});
    // Positions are relative to the parent, so this mask covers design 200..600. It shares
    // 200..300 with the outer one, which leaves red in pixels 100..150 both ways.
    Node* inner = box(outer, {100, 100, 400, 400}, {1, 1, 1, 0});
    inner->addComponent<RectMask>();
    box(inner, {-300, -300, 1000, 1000}, {1, 0, 0, 1});
    box(root, {600, 600, 50, 50}, {1, 0, 0, 1});  // after the masks: not clipped
    (void)child;
    const Pixels p = frame();
    EXPECT_TRUE(near(at(p, 60, 667 - 60), kGreen));        // inside the outer mask only
    EXPECT_TRUE(near(at(p, 40, 667 - 60), kPaper));        // the child goes on, the mask cuts it
    EXPECT_TRUE(near(at(p, 60, 667 - 160), kPaper));       // above the outer mask
    EXPECT_TRUE(near(at(p, 140, 667 - 140), kRed));        // inside both masks
    EXPECT_TRUE(near(at(p, 140, 667 - 155), kPaper));      // in the inner mask, out of the outer
    EXPECT_TRUE(near(at(p, 312, 667 - 312), kRed));        // the clip was popped
}

TEST_F(HeadlessRender, SpriteKeepsItsOrientation) {
    // 2 x 2 picture: red top-left, green top-right, blue bottom-left, white bottom-right.
    auto s = std::make_shared<Sprite>();
    s->pixels = std::make_shared<Pixels>(Pixels{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}});
    Node* n = box(root, {100, 100, 200, 200}, {1, 1, 1, 1});
    n->getComponent<Image>()->sprite = s;
    const Pixels p = frame();
    // Samples sit ten pixels in from the box's corners, away from the middle where the stretched
    // texels meet; the tolerance of 40 allows for some blending.
    EXPECT_TRUE(near(at(p, 60, 667 - 140), kRed, 40));
    EXPECT_TRUE(near(at(p, 140, 667 - 140), kGreen, 40));
    EXPECT_TRUE(near(at(p, 60, 667 - 60), (Rgba{0, 0, 255, 255}), 40));
    EXPECT_TRUE(near(at(p, 140, 667 - 60), (Rgba{255, 255, 255, 255}), 40));
}

// A sliced picture drawn at any scale and place covers its box without a seam: its nine
// pieces meet on the same pixel, so no line of paper shows between them (a popup scaling in,
// a button pressed).
TEST_F(HeadlessRender, SlicedPictureShowsNoSeamWhileItScales) {
    auto s = std::make_shared<Sprite>();
    s->pixels = std::make_shared<Pixels>(Pixels{12, 12, std::vector<std::uint8_t>(12 * 12 * 4, 255)});
    for (size_t i = 0; i < s->pixels->rgba.size(); i += 4) s->pixels->rgba[i + 1] = s->pixels->rgba[i + 2] = 0;
    Node* n = box(root, {0, 0, 0, 0}, {1, 1, 1, 1});
    Image* img = n->getComponent<Image>();
    img->sprite = s;
    img->type = Image::Type::Sliced;
    img->border = std::array<float, 4>{4, 4, 4, 4};
    n->pivot = {0.5f, 0.5f};
    int seams = 0;
    std::string first;
    for (float scale : {1.0f, 1.013f, 1.027f, 1.041f, 1.05f, 0.93f, 0.71f})
        for (float x : {300.0f, 300.3f, 300.55f, 300.8f}) {
            n->anchoredPosition = {x, 401.7f};
            n->sizeDelta = {203.3f, 151.1f};
            n->localScale = {scale, scale, 1};
            const Pixels p = frame();
            // The box in pixels, one pixel in from each edge (edges blend with the paper).
            const float hw = 203.3f * scale / 4, hh = 151.1f * scale / 4;
            const int x0 = static_cast<int>(std::ceil(x / 2 - hw)) + 1, x1 = static_cast<int>(std::floor(x / 2 + hw)) - 2;
            const int y0 = static_cast<int>(std::ceil(667 - 401.7f / 2 - hh)) + 1, y1 = static_cast<int>(std::floor(667 - 401.7f / 2 + hh)) - 2;
            for (int py = y0; py <= y1; ++py)
                for (int px = x0; px <= x1; ++px)
                    if (!near(at(p, px, py), kRed, 8)) {
                        if (first.empty())
                            first = "scale " + std::to_string(scale) + " x " + std::to_string(x) + ": pixel " + std::to_string(px) +
                                    "," + std::to_string(py);
                        ++seams;
                    }
        }
    EXPECT_EQ(seams, 0) << "first at " << first;
}

TEST_F(HeadlessRender, SpriteTexturesSurviveTheBackendBeingReplaced) {
    auto s = std::make_shared<Sprite>();
    s->pixels = std::make_shared<Pixels>(Pixels{1, 1, {255, 0, 0, 255}});
    Node* n = box(root, {100, 100, 100, 100}, {1, 1, 1, 1});
    n->getComponent<Image>()->sprite = s;
    frame();
    ASSERT_TRUE(s->texture);
    // The new backend is made before the assignment destroys the old one. The sprite still holds
    // the first one's texture, so the second has to see that it is foreign and draw from the
    // pixels.
    backend = RenderBackend::createHeadless(375, 667);
    EXPECT_FALSE(backend->owns(*s->texture));
    EXPECT_TRUE(near(at(frame(), 75, 667 - 75), kRed));
}

TEST_F(HeadlessRender, SpriteWithoutPixelsDrawsNothing) {
    Node* n = box(root, {100, 100, 100, 100}, {1, 0, 0, 1});
    // An Image with no sprite paints a solid box; a sprite without pixels must not fall back to
    // that.
    n->getComponent<Image>()->sprite = std::make_shared<Sprite>();
    EXPECT_TRUE(near(at(frame(), 75, 667 - 75), kPaper));
}

TEST_F(HeadlessRender, ScreenshotIsAPngThatReadsBack) {
    box(root, {100, 100, 100, 100}, {1, 0, 0, 1});
    backend->renderFrame();
    const auto dir = std::filesystem::temp_directory_path() / ("palace_render_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(backend->saveScreenshot(path));
    std::string error;
    const auto back = PngIo::readFile(path, &error);
    ASSERT_TRUE(back) << error;
    const Pixels now = backend->readPixels();
    EXPECT_EQ(back->width, now.width);
    EXPECT_EQ(back->height, now.height);
    EXPECT_TRUE(back->rgba == now.rgba);

    // A damaged file is refused with a message, and a bad size is not written.
    {
        // The real PNG signature comes first, so a check of those eight bytes alone would accept
        // the file. Leaving the scope closes the stream before the file is read.
        std::ofstream(dir / "bad.png", std::ios::binary) << "\x89PNG\r\n\x1a\n garbage";
    }
    EXPECT_FALSE(PngIo::readFile((dir / "bad.png").string(), &error));
    EXPECT_FALSE(error.empty());
    // A 4 x 4 picture needs 64 bytes and this one has 3.
    EXPECT_FALSE(PngIo::writeFile(Pixels{4, 4, {1, 2, 3}}, (dir / "odd.png").string(), &error));
    EXPECT_FALSE(std::filesystem::exists(dir / "odd.png"));

    // The asset store decodes on a worker thread.
    const auto bytes = PngIo::encode(now);
    std::optional<Pixels> decoded;
    // The lambda writes decoded by reference, so it may be read only after join.
    std::thread worker([&] { decoded = PngIo::decode(bytes.data(), bytes.size()); });
    worker.join();
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->rgba == now.rgba);
    std::filesystem::remove_all(dir);
}

TEST_F(HeadlessRender, InstalledBackendDrawsInTheFrameLoop) {
    // Drops the fixture's backend so the installed one stands alone. b is a borrowed pointer and
    // must not be used after uninstall.
    backend.reset();
    RenderBackend* b = RenderBackend::installHeadless(375, 667);
    ASSERT_TRUE(b);
    EXPECT_EQ(RenderBackend::installed(), b);
    box(root, {100, 100, 100, 100}, {0, 1, 0, 1});
    Engine::frame(1.0f / 60);
    EXPECT_TRUE(near(at(b->readPixels(), 75, 667 - 75), kGreen));
    RenderBackend::uninstall();
    EXPECT_EQ(RenderBackend::installed(), nullptr);
    Engine::frame(1.0f / 60);  // no hook left behind
}

TEST(RenderWindow, OpensPortraitWindowOnTheDummyDriver) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    const Vec2 saved = Screen::size;
    auto w = RenderBackend::createWindow("宫廷");
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->headless());
    EXPECT_EQ(Screen::size, (Vec2{450, 800}));
    Node* root = Node::create("UIRoot");
    root->addComponent<Canvas>();
    root->addComponent<CanvasScaler>();
    Node* n = Node::create("box", root);
    n->stretchToParent();
    n->addComponent<Image>()->color = {1, 0, 0, 1};
    w->renderFrame();
    const Pixels p = w->readPixels();  // drawn again: the presented buffer is gone
    ASSERT_EQ(p.width, 450);
    EXPECT_TRUE(near(at(p, 225, 400), kRed));
    // Outside the fixture nothing tidies up, so the window, the nodes and the screen size are
    // dealt with here.
    w.reset();
    World::get().clear();
    Screen::size = saved;
}

// A window draws a frame only when something on it changed: a still screen is neither drawn
// nor shown again, while any change (a colour, a place, a new label texture, a window event)
// is drawn in the very frame it happens.
TEST(RenderWindow, DrawsOnlyFramesThatChanged) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    const Vec2 saved = Screen::size;
    auto w = RenderBackend::createWindow("宫廷");
    ASSERT_TRUE(w);
    w->setIdleFrameRate(0);  // every changed frame, as while the player plays
    Node* root = Node::create("UIRoot");
    root->addComponent<Canvas>();
    root->addComponent<CanvasScaler>();
    Node* n = Node::create("box", root);
    n->setAnchors({0, 0}, {0, 0});
    n->sizeDelta = {100, 100};
    n->anchoredPosition = {200, 200};
    auto* img = n->addComponent<Image>();
    img->color = {1, 0, 0, 1};
    Text* label = Node::create("label", root)->addComponent<Text>();
    label->node()->sizeDelta = {300, 60};
    label->text = "宫";

    struct Step {
        const char* what;
        std::function<void()> change;
        bool drawn;
    };
    const Step steps[] = {
        {"first frame", [] {}, true},
        {"nothing changed", [] {}, false},
        {"still nothing", [] {}, false},
        {"a colour", [&] { img->color = {0, 1, 0, 1}; }, true},
        {"a place", [&] { n->anchoredPosition.x += 1; }, true},
        {"the same place again", [] {}, false},
        {"a label's text", [&] { label->text = "殿"; }, true},
        {"a window event", [&] { w->invalidate(); }, true},
        {"hidden by a zero alpha", [&] { img->color.a = 0; }, true},
        {"still hidden", [] {}, false},
    };
    for (const Step& s : steps) {
        s.change();
        const long before = w->framesDrawn();
        w->renderFrame();
        EXPECT_EQ(w->framesDrawn() - before, s.drawn ? 1 : 0) << s.what;
    }
    EXPECT_EQ(w->framesSkipped(), 4);
    w.reset();
    World::get().clear();
    Screen::size = saved;
}

// Left alone, a window draws what moves on its own at the idle pace; a changed frame it leaves
// out is drawn later all the same, and the player's input brings every frame back.
TEST(RenderWindow, DrawsAtTheIdlePaceUntilThePlayerTouchesIt) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    const Vec2 saved = Screen::size;
    auto w = RenderBackend::createWindow("宫廷");
    ASSERT_TRUE(w);
    w->setIdleFrameRate(2);  // half a second between idle frames: room for a loaded machine
    Node* root = Node::create("UIRoot");
    root->addComponent<Canvas>();
    root->addComponent<CanvasScaler>();
    Node* n = Node::create("box", root);
    n->stretchToParent();
    auto* img = n->addComponent<Image>();
    img->color = {1, 0, 0, 1};
    w->renderFrame();
    ASSERT_EQ(w->framesDrawn(), 1);

    img->color = {0, 1, 0, 1};
    w->renderFrame();
    EXPECT_EQ(w->framesDrawn(), 1) << "a change within half a second of the last frame waits";
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    w->renderFrame();
    EXPECT_EQ(w->framesDrawn(), 2) << "and is drawn when its turn comes, with nothing else changed";

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    SDL_PushEvent(&motion);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (int i = 0; i < 3; ++i) {
        img->color.r = 0.1f * static_cast<float>(i + 1);
        w->renderFrame();
    }
    EXPECT_EQ(w->framesDrawn(), 5) << "after input, every changed frame";
    w.reset();
    World::get().clear();
    Screen::size = saved;
}

// A frame drawn in part (only the box around what changed) shows the same pixels as the frame
// drawn whole: where a box was and where it went, under and over other pictures, inside a mask.
TEST(RenderWindow, FrameDrawnInPartEqualsTheFrameDrawnWhole) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    const Vec2 saved = Screen::size;
    auto w = RenderBackend::createWindow("宫廷");
    ASSERT_TRUE(w);
    w->setIdleFrameRate(0);
    Node* root = Node::create("UIRoot");
    root->addComponent<Canvas>();
    root->addComponent<CanvasScaler>();
    auto box = [](Node* parent, Rect r, Color c) {
        Node* n = Node::create("box", parent);
        n->setAnchors({0, 0}, {0, 0});
        n->pivot = {0, 0};
        n->anchoredPosition = {r.x, r.y};
        n->sizeDelta = {r.w, r.h};
        n->addComponent<Image>()->color = c;
        return n;
    };
    box(root, {0, 0, 750, 1334}, {0.2f, 0.3f, 0.9f, 1});
    Node* mover = box(root, {100, 100, 120, 80}, {1, 0, 0, 0.6f});
    Node* mask = box(root, {300, 600, 200, 200}, {0, 1, 0, 0.5f});
    mask->addComponent<RectMask>();
    Node* inMask = box(mask, {150, 150, 100, 100}, {1, 1, 0, 1});
    box(root, {80, 120, 300, 30}, {0, 0, 0, 0.5f});  // over the mover
    w->renderFrame();
    const std::function<void()> steps[] = {
        [&] { mover->anchoredPosition += Vec2{37, 23}; },
        [&] { mover->getComponent<Image>()->color = {0, 0, 1, 0.8f}; },
        [&] { inMask->anchoredPosition.x -= 90; },
        [&] { mover->setActive(false); },
    };
    for (const auto& step : steps) {
        step();
        const long drawn = w->framesDrawn();
        w->renderFrame();
        ASSERT_EQ(w->framesDrawn(), drawn + 1);
        const Pixels part = w->readShownPixels();
        const Pixels whole = w->readPixels();
        ASSERT_EQ(part.rgba.size(), whole.rgba.size());
        EXPECT_TRUE(part.rgba == whole.rgba);
    }
    w.reset();
    World::get().clear();
    Screen::size = saved;
}

}  // namespace
