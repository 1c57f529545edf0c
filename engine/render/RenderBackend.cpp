/*
 * Draws the world's components with an SDL renderer, into a window or an off-screen surface. Once
 * installed, two engine hooks drive it: one refreshes the screen size in the input phase, the
 * other draws in the render phase. A frame settles the size, fits the root canvases and derives
 * the scale before it walks the draw list, because vertices and clips arrive in design units and
 * are turned into pixels with that scale. Textures hold a weak reference to the backend's liveness
 * token, which lets them outlive it.
 */
#include "engine/render/RenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Canvas.h"
#include "engine/core/Component.h"
#include "engine/core/DrawList.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/PngIo.h"

namespace eng {
namespace {

// Texture of this backend; it frees its SDL texture only while the renderer that made it lives
// (destroying the renderer frees them all).
class SdlTexture : public Texture {
public:
    SDL_Texture* handle = nullptr;
    std::weak_ptr<char> owner;
    ~SdlTexture() override {
        if (handle && !owner.expired()) SDL_DestroyTexture(handle);
    }
};

// Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, where plain truncation would give
// 127.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

const Color kPaper = Color::fromHex(0xF5EBD7);

std::unique_ptr<RenderBackend>& installedBackend() {
    static std::unique_ptr<RenderBackend> b;
    return b;
}
// Ids of the two engine hooks; 0 means not registered, which uninstall() tests.
int renderHook = 0, sizeHook = 0;

// The new backend already exists when this runs, so for a moment there may be two. The old one
// goes even if creating the new one failed, which leaves nothing installed.
RenderBackend* install(std::unique_ptr<RenderBackend> b) {
    RenderBackend::uninstall();
    if (!b) return nullptr;
    installedBackend() = std::move(b);
    // The hooks look the backend up on each run instead of capturing a pointer, so they hold none
    // that could dangle.
    sizeHook = Engine::addSystem(Phase::Input, [] {
        if (auto* r = RenderBackend::installed()) r->syncScreenSize();
    });
    renderHook = Engine::addSystem(Phase::Render, [] {
        if (auto* r = RenderBackend::installed()) r->renderFrame();
    });
    return installedBackend().get();
}

}  // namespace

std::unique_ptr<RenderBackend> RenderBackend::createHeadless(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Log::error("RenderBackend: bad headless size " + std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
    // From here on an early return lets the destructor release whatever was already made.
    std::unique_ptr<RenderBackend> b(new RenderBackend());
    b->_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!b->_surface) {
        Log::error(std::string("RenderBackend: cannot make the headless frame: ") + SDL_GetError());
        return nullptr;
    }
    b->_renderer = SDL_CreateSoftwareRenderer(b->_surface);
    if (!b->_renderer) {
        Log::error(std::string("RenderBackend: cannot make the software renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(b->_renderer, SDL_BLENDMODE_BLEND);
    b->_width = width;
    b->_height = height;
    Screen::size = {static_cast<float>(width), static_cast<float>(height)};
    return b;
}

std::unique_ptr<RenderBackend> RenderBackend::createWindow(const std::string& title, int width, int height, WindowOptions options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("RenderBackend: no video: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<RenderBackend> b(new RenderBackend());
    // Set right after the subsystem starts, so that later failures also give it back. SDL counts
    // starts and quits, so replacing one window backend with another keeps video running.
    b->_ownsVideo = true;
    const int x = options.x == WindowOptions::kCentred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : options.x;
    const int y = options.y == WindowOptions::kCentred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : options.y;
    b->_window = SDL_CreateWindow(title.c_str(), x, y, std::max(width, 1),
                                  std::max(height, 1), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!b->_window) {
        Log::error(std::string("RenderBackend: cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // Tries an accelerated renderer, then a software one, and last a software one without vsync,
    // in case that flag is what SDL refused.
    b->_renderer = SDL_CreateRenderer(b->_window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!b->_renderer) b->_renderer = SDL_CreateRenderer(b->_window, -1, SDL_RENDERER_SOFTWARE | vsync);
    if (!b->_renderer) b->_renderer = SDL_CreateRenderer(b->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!b->_renderer) {
        Log::error(std::string("RenderBackend: no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(b->_renderer, SDL_BLENDMODE_BLEND);
    // The drawable can be larger than the requested size: a 450 x 800 window on a 2x high-DPI
    // display may have 900 x 1600 pixels.
    b->syncScreenSize();
    return b;
}

RenderBackend* RenderBackend::installWindow(const std::string& title, int width, int height, WindowOptions options) {
    return install(createWindow(title, width, height, options));
}

RenderBackend* RenderBackend::installHeadless(int width, int height) { return install(createHeadless(width, height)); }

void RenderBackend::uninstall() {
    if (renderHook) Engine::removeSystem(renderHook);
    if (sizeHook) Engine::removeSystem(sizeHook);
    renderHook = sizeHook = 0;
    installedBackend().reset();
}

RenderBackend* RenderBackend::installed() { return installedBackend().get(); }

RenderBackend::~RenderBackend() {
    _alive.reset();  // textures still held by sprites and labels stop touching SDL
    // The renderer goes before the surface or window it draws to.
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) SDL_DestroyWindow(_window);
    if (_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A headless backend keeps its fixed size, so the result is false there, though Screen::size is
// still written again. If SDL cannot tell the size, the old one stays.
bool RenderBackend::syncScreenSize() {
    int w = _width, h = _height;
    if (_window && SDL_GetRendererOutputSize(_renderer, &w, &h) != 0) return false;
    const bool changed = w != _width || h != _height;
    _width = w;
    _height = h;
    Screen::size = {static_cast<float>(w), static_cast<float>(h)};
    return changed;
}

void RenderBackend::updateScale() {
    _scale = 1;
    // The first root with both Canvas and CanvasScaler decides; later ones are ignored. A 900
    // pixel wide screen over a 750 unit canvas gives 1.2. With no such root, or a width of zero,
    // the scale stays 1.
    for (auto& r : World::get().roots()) {
        if (!r->getComponent<Canvas>() || !r->getComponent<CanvasScaler>()) continue;
        const float w = r->size().x;
        if (w > 0) _scale = static_cast<float>(_width) / w;
        return;
    }
}

void RenderBackend::renderFrame() {
    drawFrame();
    if (_window) SDL_RenderPresent(_renderer);
}

void RenderBackend::drawFrame() {
    syncScreenSize();
    World::get().fitRootCanvases();
    updateScale();
    _clips.clear();
    applyClip();
    SDL_SetRenderDrawColor(_renderer, toByte(kPaper.r), toByte(kPaper.g), toByte(kPaper.b), 255);
    SDL_RenderClear(_renderer);
    for (const DrawItem& item : buildDrawList()) {
        const auto& comps = item.node->components();
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (!c->enabled()) continue;
            if (item.exit) c->drawAfterChildren(*this);
            else c->draw(*this, item.world, item.alpha);
        }
    }
    // Discards any clip a component pushed without popping, so it cannot reach past the frame.
    _clips.clear();
    applyClip();
}

Pixels RenderBackend::readPixels() {
    if (_window) drawFrame();
    Pixels p;
    p.width = _width;
    p.height = _height;
    p.rgba.resize(static_cast<size_t>(_width) * _height * 4);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, p.rgba.data(), _width * 4) != 0) {
        Log::error(std::string("RenderBackend: cannot read the frame: ") + SDL_GetError());
        // Empty pixels fail PngIo's size check, so saveScreenshot() reports a failure too.
        return {};
    }
    return p;
}

bool RenderBackend::saveScreenshot(const std::string& path) {
    std::string error;
    if (!PngIo::writeFile(readPixels(), path, &error)) {
        Log::error("RenderBackend: screenshot failed: " + error);
        return false;
    }
    return true;
}

bool RenderBackend::owns(const Texture& texture) const {
    auto* t = dynamic_cast<const SdlTexture*>(&texture);
    // The token of a destroyed backend locks to null and that of another backend differs, so
    // neither equals this one's.
    return t && t->owner.lock() == _alive;
}

Texture* RenderBackend::textureFor(const Sprite& sprite) {
    // A texture made by a replaced backend fails owns() and is made again from the sprite's
    // pixels. The sprite keeps the shared ownership; callers get a plain pointer.
    if (sprite.texture && owns(*sprite.texture)) return sprite.texture.get();
    if (!sprite.pixels || !PngIo::valid(*sprite.pixels)) return nullptr;
    sprite.texture = createTexture(*sprite.pixels);
    return sprite.texture.get();
}

std::shared_ptr<Texture> RenderBackend::createTexture(const Pixels& pixels) {
    if (!PngIo::valid(pixels)) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!t) {
        Log::error(std::string("RenderBackend: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, pixels.rgba.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    auto tex = std::make_shared<SdlTexture>();
    tex->handle = t;
    tex->owner = _alive;
    tex->width = pixels.width;
    tex->height = pixels.height;
    return tex;
}

void RenderBackend::drawTriangles(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    if (_clipEmpty || vertices.empty()) return;
    SDL_Texture* handle = nullptr;
    if (texture) {
        if (!owns(*texture)) return;
        handle = static_cast<SdlTexture*>(texture)->handle;
    }
    // One bad index drops the whole call, since SDL and the diagonal swap below use the indices to
    // address vertices directly.
    for (int i : indices)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return;
    static thread_local std::vector<SDL_Vertex> out;
    out.resize(vertices.size());
    const float h = static_cast<float>(_height);
    bool visible = false;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        // Design y points up and pixel y down: at scale 1.2 and height 1600, (100, 200) becomes
        // (120, 1360).
        out[i].position = {v.pos.x * _scale, h - v.pos.y * _scale};
        out[i].color = {toByte(v.color.r), toByte(v.color.g), toByte(v.color.b), toByte(v.color.a)};
        out[i].tex_coord = {v.uv.x, v.uv.y};
        visible = visible || out[i].color.a > 0;
    }
    if (!visible) return;
    const std::vector<int>* idx = &indices;
    static thread_local std::vector<int> resplit;
    if (handle && indices.size() % 6 == 0) {
        // SDL's software renderer turns an axis-aligned textured quad into a plain copy, and
        // samples it wrongly when the two triangles share the bottom-left to top-right diagonal
        // (in pixels, y down). Such quads are split along the other diagonal: same area.
        resplit = indices;
        for (size_t k = 0; k + 5 < resplit.size(); k += 6) {
            int* q = resplit.data() + k;
            // Expects the order drawQuad() emits, 0 1 2 0 2 3, which makes a, b, c, d the corners
            // in turn; other groups of six are left as they are.
            const int a = q[0], b = q[1], c = q[2], d = q[5];
            if (q[3] != a || q[4] != c) continue;
            const SDL_FPoint pa = out[a].position, pc = out[c].position;
            // A negative product means a and c lie on the bottom-left to top-right diagonal: a =
            // (0, 100) and c = (50, 0) give 50 * -100. The indices 0 1 2 0 2 3 then become 0 1 3 1
            // 2 3.
            if ((pc.x - pa.x) * (pc.y - pa.y) < 0) {
                q[0] = a; q[1] = b; q[2] = d;
                q[3] = b; q[4] = c; q[5] = d;
            }
        }
        idx = &resplit;
    }
    // With no indices SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(_renderer, handle, out.data(), static_cast<int>(out.size()), idx->empty() ? nullptr : idx->data(),
                       static_cast<int>(idx->size()));
}

void RenderBackend::pushClip(const Rect& rect) {
    const float h = static_cast<float>(_height);
    float x0 = rect.x, x1 = rect.x + rect.w, y0 = rect.y, y1 = rect.y + rect.h;
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    // Edges are rounded, not sizes, so neighbouring rectangles share a border without gap or
    // overlap. The upper edge y1 becomes the top row: y 100 to 150 at scale 1.2 and height 1600
    // gives rows 1420 to 1480.
    PixelRect p{static_cast<int>(std::lround(x0 * _scale)), static_cast<int>(std::lround(h - y1 * _scale)),
                static_cast<int>(std::lround(x1 * _scale)), static_cast<int>(std::lround(h - y0 * _scale))};
    if (!_clips.empty()) {
        const PixelRect& o = _clips.back();
        // Disjoint clips leave x1 <= x0 or y1 <= y0. Deeper clips can only shrink that further, so
        // the area stays empty until this entry is popped.
        p = {std::max(p.x0, o.x0), std::max(p.y0, o.y0), std::min(p.x1, o.x1), std::min(p.y1, o.y1)};
    }
    _clips.push_back(p);
    applyClip();
}

void RenderBackend::popClip() {
    // The entry below was already intersected with its parents when pushed, so it can be restored
    // as it is. A pop without a push is ignored.
    if (!_clips.empty()) _clips.pop_back();
    applyClip();
}

void RenderBackend::applyClip() {
    _clipEmpty = false;
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const PixelRect& p = _clips.back();
    if (p.x1 <= p.x0 || p.y1 <= p.y0) {
        // SDL keeps its previous clip here; the flag alone stops the drawing, since
        // drawTriangles() returns while it is set.
        _clipEmpty = true;
        return;
    }
    const SDL_Rect r{p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0};
    SDL_RenderSetClipRect(_renderer, &r);
}

}  // namespace eng
