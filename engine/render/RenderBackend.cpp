/*
 * Records each frame as lists of triangles in pixels, then replays the list through an SDL
 * renderer. Once installed, a hook in the Render phase calls renderFrame: recordFrame walks the
 * draw list, components answer through drawTriangles, pushClip and popClip, and drawRecorded
 * issues the SDL calls. A window compares the new recording with the one last shown and repaints
 * only the box that differs on a canvas texture it keeps; a headless backend repaints everything
 * on a surface. Textures are tied to their backend by a shared token, so they may outlive it.
 */
#include "engine/render/RenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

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
    // Watches the backend's _alive token, which is dropped just before its renderer is destroyed.
    std::weak_ptr<char> owner;
    // Unique per texture made: a frame written down names its textures by it, so a texture made
    // where a freed one lay is not taken for it.
    std::uint64_t serial = 0;
    ~SdlTexture() override {
        if (handle && !owner.expired()) SDL_DestroyTexture(handle);
    }
};

// Adding 0.5 rounds to the nearest step: 0.5 becomes 128, and values outside 0 to 1 land on 0 or
// 255.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The ground that drawRecorded paints before the draws.
const Color kPaper = Color::fromHex(0xF5EBD7);

// Starts at 1 because serial 0 marks a recorded draw without a texture.
std::uint64_t nextTextureSerial = 1;

double nowSeconds() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

// Pointer motion counts as well, so moving the mouse is enough to keep the window out of its idle
// pace.
bool isInput(Uint32 type) {
    switch (type) {
        case SDL_KEYDOWN: case SDL_KEYUP: case SDL_TEXTINPUT: case SDL_TEXTEDITING:
        case SDL_MOUSEMOTION: case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN: case SDL_FINGERUP: case SDL_FINGERMOTION:
        case SDL_CONTROLLERAXISMOTION: case SDL_CONTROLLERBUTTONDOWN: case SDL_CONTROLLERBUTTONUP:
        case SDL_JOYAXISMOTION: case SDL_JOYBUTTONDOWN: case SDL_JOYBUTTONUP: case SDL_JOYHATMOTION:
            return true;
        default:
            return false;
    }
}

// Window events after which the window's pixels may be gone or of another size; the player's
// input, which sets the pace.
int watchEvents(void* backend, SDL_Event* e) {
    // The pointer registered in createWindow; the destructor removes the watch before anything
    // else goes.
    auto* b = static_cast<RenderBackend*>(backend);
    if (e->type == SDL_WINDOWEVENT || e->type == SDL_RENDER_TARGETS_RESET || e->type == SDL_RENDER_DEVICE_RESET) b->invalidate();
    else if (isInput(e->type)) b->noteInput();
    // SDL ignores the result of an event watch; the event still reaches the queue.
    return 0;
}

std::unique_ptr<RenderBackend>& installedBackend() {
    static std::unique_ptr<RenderBackend> b;
    return b;
}
// 0 means that no hook is registered.
int renderHook = 0, sizeHook = 0;

// The previous backend is removed even when the new one is null, so a failed creation leaves none
// installed. The hooks look the backend up on every call instead of holding a pointer to it.
RenderBackend* install(std::unique_ptr<RenderBackend> b) {
    RenderBackend::uninstall();
    if (!b) return nullptr;
    installedBackend() = std::move(b);
    sizeHook = Engine::addSystem(Phase::Input, [] {
        if (auto* r = RenderBackend::installed()) r->syncScreenSize();
    });
    renderHook = Engine::addSystem(Phase::Render, [] {
        if (auto* r = RenderBackend::installed()) r->renderFrame();
    });
    return installedBackend().get();
}

}  // namespace

// One recorded frame. Draws refer to the shared arrays by offset, because those arrays move as
// they grow, and their indices count from the draw's own first vertex.
struct RenderBackend::Frame {
    struct Draw {
        SDL_Texture* handle = nullptr;
        std::uint64_t texture = 0;  // serial; 0: filled with vertex colours
        PixelRect clip{};
        bool clipped = false;
        PixelRect bounds{};  // the pixels it may touch (its vertices' box, inside its clip)
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    int width = 0, height = 0;
    std::vector<Draw> draws;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    // Keeps the vectors' capacity for the next recording. The size is left alone, since
    // recordFrame sets it right after.
    void clear() {
        draws.clear();
        vertices.clear();
        indices.clear();
    }
    // Whether draw `i` is the same here and in `o` (texture, clip, vertices and indices).
    bool sameDraw(size_t i, const Frame& o) const {
        const Draw &a = draws[i], &b = o.draws[i];
        if (a.texture != b.texture || a.clipped != b.clipped || (a.clipped && !(a.clip == b.clip)) ||
            a.vertexCount != b.vertexCount || a.indexCount != b.indexCount)
            return false;
        // Vertices are compared byte by byte: 0.0 against -0.0 counts as a change, which costs a
        // repaint but never hides one. Indices are relative to the draw, so they match even if
        // earlier draws shifted it within the arrays.
        return std::memcmp(vertices.data() + a.firstVertex, o.vertices.data() + b.firstVertex,
                           static_cast<size_t>(a.vertexCount) * sizeof(SDL_Vertex)) == 0 &&
               std::equal(indices.begin() + a.firstIndex, indices.begin() + a.firstIndex + a.indexCount,
                          o.indices.begin() + b.firstIndex);
    }
};

namespace {
// Boxes exclude their far edge: 10 to 11 is one pixel wide, 10 to 10 is empty.
bool emptyBox(int x0, int y0, int x1, int y1) { return x1 <= x0 || y1 <= y0; }
}  // namespace

// Both frames exist from the start, so renderFrame can swap them without null checks.
RenderBackend::RenderBackend() : _recorded(std::make_unique<Frame>()), _shown(std::make_unique<Frame>()) {}

std::unique_ptr<RenderBackend> RenderBackend::createHeadless(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Log::error("RenderBackend: bad headless size " + std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
    // Made before the steps that can fail: on an early return the destructor releases whatever was
    // created so far.
    std::unique_ptr<RenderBackend> b(new RenderBackend());
    b->_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!b->_surface) {
        Log::error(std::string("RenderBackend: cannot make the headless frame: ") + SDL_GetError());
        return nullptr;
    }
    // The renderer draws into the surface's memory, so the surface has to outlive it.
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
    // Set only after the video subsystem started, so the destructor quits it exactly when this
    // backend started it.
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
    // Three tries in falling order: accelerated, software with the same vsync choice, then
    // software without vsync, since a software renderer may refuse it.
    b->_renderer = SDL_CreateRenderer(b->_window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!b->_renderer) b->_renderer = SDL_CreateRenderer(b->_window, -1, SDL_RENDERER_SOFTWARE | vsync);
    if (!b->_renderer) b->_renderer = SDL_CreateRenderer(b->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!b->_renderer) {
        Log::error(std::string("RenderBackend: no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(b->_renderer, SDL_BLENDMODE_BLEND);
    // Registered after the last early return. Moving the unique_ptr later does not move the
    // object, so the address stays good.
    SDL_AddEventWatch(watchEvents, b.get());
    // Takes the real output size, which on a high-density display can exceed the size asked for:
    // 800 wide at a factor of 2 gives 1600 pixels.
    b->syncScreenSize();
    return b;
}

RenderBackend* RenderBackend::installWindow(const std::string& title, int width, int height, WindowOptions options) {
    return install(createWindow(title, width, height, options));
}

RenderBackend* RenderBackend::installHeadless(int width, int height) { return install(createHeadless(width, height)); }

// The hooks go before the backend they call. Calling this with nothing installed does nothing.
void RenderBackend::uninstall() {
    if (renderHook) Engine::removeSystem(renderHook);
    if (sizeHook) Engine::removeSystem(sizeHook);
    renderHook = sizeHook = 0;
    installedBackend().reset();
}

RenderBackend* RenderBackend::installed() { return installedBackend().get(); }

// The order matters: the watch stops first so no event reaches a dying object, the canvas goes
// before the renderer that made it, and the renderer goes before the surface or window it draws
// to.
RenderBackend::~RenderBackend() {
    if (_window) SDL_DelEventWatch(watchEvents, this);
    if (_canvas) SDL_DestroyTexture(_canvas);
    _alive.reset();  // textures still held by sprites and labels stop touching SDL
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) SDL_DestroyWindow(_window);
    if (_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Returns whether the size changed. A headless backend keeps its fixed size but still writes it to
// Screen::size; if SDL cannot tell the window's size, the old one stays.
bool RenderBackend::syncScreenSize() {
    int w = _width, h = _height;
    if (_window && SDL_GetRendererOutputSize(_renderer, &w, &h) != 0) return false;
    const bool changed = w != _width || h != _height;
    _width = w;
    _height = h;
    Screen::size = {static_cast<float>(w), static_cast<float>(h)};
    return changed;
}

// Pixels per canvas unit, from the first root that has both a Canvas and a CanvasScaler: a 1600
// pixel window over a root 800 units wide gives 2. Without such a root, or when its width is 0,
// the scale is 1.
void RenderBackend::updateScale() {
    _scale = 1;
    for (auto& r : World::get().roots()) {
        if (!r->getComponent<Canvas>() || !r->getComponent<CanvasScaler>()) continue;
        const float w = r->size().x;
        if (w > 0) _scale = static_cast<float>(_width) / w;
        return;
    }
}

void RenderBackend::renderFrame() {
    recordFrame();
    if (!_window) {  // a headless frame is drawn whole every time: its pixels are what screenshots read
        drawRecorded(*_recorded);
        ++_framesDrawn;
        return;
    }
    // A window keeps what it was last given on its own canvas; only the part of the frame that
    // changed is drawn again, and a frame the same as the last one is neither drawn nor shown.
    const bool canvasKept = ensureCanvas();
    // Evaluated after ensureCanvas, which may set _stale. Draws are paired by position, so a
    // change in their number repaints the whole frame.
    const bool comparable = !_stale && _recorded->width == _shown->width && _recorded->height == _shown->height &&
                            _recorded->draws.size() == _shown->draws.size();
    PixelRect damage{0, 0, _width, _height};
    if (comparable) {
        bool any = false;
        for (size_t i = 0; i < _recorded->draws.size(); ++i) {
            if (_recorded->sameDraw(i, *_shown)) continue;
            // Both the old and the new place need repainting: a sprite that moved from columns
            // 10..20 to 30..40 damages 10..40.
            for (const PixelRect& b : {_recorded->draws[i].bounds, _shown->draws[i].bounds}) {
                // A draw clipped away entirely touches no pixel, and its inverted box would spoil
                // the minimum and maximum.
                if (emptyBox(b.x0, b.y0, b.x1, b.y1)) continue;
                damage = any ? PixelRect{std::min(damage.x0, b.x0), std::min(damage.y0, b.y0), std::max(damage.x1, b.x1),
                                         std::max(damage.y1, b.y1)}
                             : b;
                any = true;
            }
        }
        if (!any) {
            std::swap(_recorded, _shown);  // the same pictures; keep the newer frame's textures
            ++_framesSkipped;
            return;
        }
    }
    const double now = nowSeconds();
    // Without recent input, changes are shown at about _idleFps. The 0.9 leaves slack: at 10
    // frames a second a frame is due after 0.09 s, so one arriving slightly early is not put off
    // for a whole round. Frames that cannot be compared, as after a resize, skip this wait.
    if (comparable && _idleFps > 0 && now - _lastInput > kIdleAfterSeconds && now - _lastDrawn < 0.9 / _idleFps) {
        ++_framesSkipped;  // left for a later frame, which draws against the same shown one
        return;
    }
    // Without a kept canvas there are no old pixels to build on, so a partial repaint would leave
    // the rest undefined.
    if (!comparable || !canvasKept) damage = {0, 0, _width, _height};
    if (_canvas) {
        SDL_SetRenderTarget(_renderer, _canvas);
        drawRecorded(*_recorded, &damage);
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_RenderSetClipRect(_renderer, nullptr);
        // The whole canvas is copied even for a small change, because the window's back buffer is
        // not guaranteed to survive a present.
        SDL_RenderCopy(_renderer, _canvas, nullptr, nullptr);
    } else {
        drawRecorded(*_recorded);
    }
    SDL_RenderPresent(_renderer);
    // The recording just drawn becomes the one to compare with, and the older buffers are reused
    // by the next recordFrame.
    std::swap(_recorded, _shown);
    _stale = false;
    _lastDrawn = now;
    ++_framesDrawn;
}

void RenderBackend::noteInput() { _lastInput = nowSeconds(); }

// True only when a canvas of the present size already existed and so still holds the last frame. A
// new canvas and a failure both give false; the caller tells them apart by _canvas.
bool RenderBackend::ensureCanvas() {
    if (_canvas && _canvasW == _width && _canvasH == _height) return true;
    if (_canvas) SDL_DestroyTexture(_canvas);
    _canvas = nullptr;
    _canvasW = _canvasH = 0;
    if (_width <= 0 || _height <= 0 || !SDL_RenderTargetSupported(_renderer)) return false;
    _canvas = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _width, _height);
    if (!_canvas) return false;
    // The canvas replaces what is in the window instead of blending over it, and at equal size
    // each of its pixels maps to one window pixel.
    SDL_SetTextureBlendMode(_canvas, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(_canvas, SDL_ScaleModeNearest);
    _canvasW = _width;
    _canvasH = _height;
    _stale = true;
    return false;  // new: drawn whole first
}

// Draws without presenting and without swapping the frames, so _shown still describes what the
// canvas holds.
void RenderBackend::drawFrame() {
    recordFrame();
    drawRecorded(*_recorded);
}

void RenderBackend::recordFrame() {
    // Each step feeds the next: the output size is needed to fit the root canvases, and their
    // fitted width is needed for the scale.
    syncScreenSize();
    World::get().fitRootCanvases();
    updateScale();
    _recorded->clear();
    _recorded->width = _width;
    _recorded->height = _height;
    _clips.clear();
    applyClip();
    for (const DrawItem& item : buildDrawList()) {
        const auto& comps = item.node->components();
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (!c->enabled()) continue;
            // An item marked as exit is the visit after a node's children; the other visit passes
            // the node's transform and alpha.
            if (item.exit) c->drawAfterChildren(*this);
            else c->draw(*this, item.world, item.alpha);
        }
    }
    // A clip that was pushed but not popped during the walk ends here.
    _clips.clear();
    applyClip();
}

// With an area, only that box is cleared and redrawn. Every draw that touches it is replayed in
// its recorded order, changed or not, so that blending gives the same result as a full repaint.
void RenderBackend::drawRecorded(const Frame& f, const PixelRect* area) {
    const PixelRect all{0, 0, _width, _height};
    const PixelRect a = area ? *area : all;
    const SDL_Rect ar{a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0};
    SDL_SetRenderDrawColor(_renderer, toByte(kPaper.r), toByte(kPaper.g), toByte(kPaper.b), 255);
    if (area) {
        SDL_RenderSetClipRect(_renderer, &ar);
        // SDL_RenderClear ignores the clip and would wipe the whole canvas, so the box is filled
        // instead, with blending off so that the paper colour overwrites the old pixels.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(_renderer, &ar);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    } else {
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_RenderClear(_renderer);
    }
    bool clipped = area != nullptr;
    PixelRect clip = a;
    for (const Frame::Draw& d : f.draws) {
        const PixelRect& b = d.bounds;
        // Bounds ending at column 10 do not meet an area starting at 10: the overlap runs from 10
        // to 10 and is empty.
        if (area && emptyBox(std::max(b.x0, a.x0), std::max(b.y0, a.y0), std::min(b.x1, a.x1), std::min(b.y1, a.y1))) continue;
        PixelRect want = d.clipped ? d.clip : a;
        // The draw's own clip is narrowed to the area, so nothing outside the damaged box is
        // painted twice.
        if (area) want = {std::max(want.x0, a.x0), std::max(want.y0, a.y0), std::min(want.x1, a.x1), std::min(want.y1, a.y1)};
        const bool wantClip = area || d.clipped;
        if (wantClip && emptyBox(want.x0, want.y0, want.x1, want.y1)) continue;
        // SDL is told about a clip only when it differs from the current one, since neighbouring
        // draws often share theirs.
        if (wantClip != clipped || (wantClip && !(want == clip))) {
            clipped = wantClip;
            clip = want;
            const SDL_Rect r{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
            SDL_RenderSetClipRect(_renderer, clipped ? &r : nullptr);
        }
        // The vertex pointer is moved to the draw's first vertex because its indices start at 0. A
        // draw without indices is read as plain triples of vertices.
        SDL_RenderGeometry(_renderer, d.handle, f.vertices.data() + d.firstVertex, d.vertexCount,
                           d.indexCount ? f.indices.data() + d.firstIndex : nullptr, d.indexCount);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

Pixels RenderBackend::readPixels() {
    // What a window's target holds after a present is undefined, so the frame is drawn again
    // before reading. A headless surface still has its last frame.
    if (_window) drawFrame();
    return readShownPixels();
}

Pixels RenderBackend::readShownPixels() {
    Pixels p;
    p.width = _width;
    p.height = _height;
    p.rgba.resize(static_cast<size_t>(_width) * _height * 4);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, p.rgba.data(), _width * 4) != 0) {
        Log::error(std::string("RenderBackend: cannot read the frame: ") + SDL_GetError());
        // An empty picture fails PngIo::valid, so saveScreenshot reports the failure through
        // writeFile rather than writing a file.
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
    // An expired owner locks to null and so does not match a living backend's token; a texture of
    // another backend has another token.
    return t && t->owner.lock() == _alive;
}

// The texture is kept on the sprite and reused while this backend owns it. One left from an
// earlier backend is replaced by a new upload from the sprite's pixels. The raw pointer is good as
// long as the sprite keeps that texture.
Texture* RenderBackend::textureFor(const Sprite& sprite) {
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
    // The pixels are copied here, so the caller may free them after the call.
    SDL_UpdateTexture(t, nullptr, pixels.rgba.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    auto tex = std::make_shared<SdlTexture>();
    tex->handle = t;
    tex->serial = nextTextureSerial++;
    tex->owner = _alive;
    tex->width = pixels.width;
    tex->height = pixels.height;
    return tex;
}

// Records a draw; nothing reaches SDL yet. Points come in canvas units with y up and are stored in
// pixels with y down. The call has no effect when the clip leaves no pixel, the texture belongs to
// another backend or an index is out of range.
void RenderBackend::drawTriangles(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    if (_clipEmpty || vertices.empty()) return;
    const SdlTexture* tex = nullptr;
    if (texture) {
        if (!owns(*texture)) return;
        tex = static_cast<SdlTexture*>(texture);
    }
    for (int i : indices)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return;
    Frame& f = *_recorded;
    const size_t first = f.vertices.size();
    f.vertices.resize(first + vertices.size());
    // Points into the frame's array, so no vertices may be added to it until this method has
    // finished with `out`.
    SDL_Vertex* out = f.vertices.data() + first;
    const float h = static_cast<float>(_height);
    bool visible = false;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        // With a height of 600 and a scale of 2, y = 100 lands on pixel row 400.
        out[i].position = {v.pos.x * _scale, h - v.pos.y * _scale};
        out[i].color = {toByte(v.color.r), toByte(v.color.g), toByte(v.color.b), toByte(v.color.a)};
        out[i].tex_coord = {v.uv.x, v.uv.y};
        // Tested after rounding to bytes: an alpha of 0.001 becomes 0 and counts as invisible. One
        // visible vertex is enough to keep the draw.
        visible = visible || out[i].color.a > 0;
    }
    if (!visible) {
        // Takes the vertices back; the indices have not been added yet.
        f.vertices.resize(first);
        return;
    }
    const size_t firstIndex = f.indices.size();
    f.indices.insert(f.indices.end(), indices.begin(), indices.end());
    if (tex && indices.size() % 6 == 0) {
        // SDL's software renderer turns an axis-aligned textured quad into a plain copy, and
        // samples it wrongly when the two triangles share the bottom-left to top-right diagonal
        // (in pixels, y down). Such quads are split along the other diagonal: same area.
        for (size_t k = firstIndex; k + 5 < f.indices.size(); k += 6) {
            int* q = f.indices.data() + k;
            const int a = q[0], b = q[1], c = q[2], d = q[5];
            // Only the pattern a b c, a c d is a quad split along a to c; other index orders stay
            // as they are.
            if (q[3] != a || q[4] != c) continue;
            const SDL_FPoint pa = out[a].position, pc = out[c].position;
            // The sign tells which way the shared diagonal leans. With a at (0, 10) and c at (10,
            // 0) the product is -100, so indices 0 1 2 0 2 3 become 0 1 3 1 2 3.
            if ((pc.x - pa.x) * (pc.y - pa.y) < 0) {
                q[0] = a; q[1] = b; q[2] = d;
                q[3] = b; q[4] = c; q[5] = d;
            }
        }
    }
    Frame::Draw d;
    d.handle = tex ? tex->handle : nullptr;
    d.texture = tex ? tex->serial : 0;
    d.clipped = !_clips.empty();
    // The top of the stack already includes the clips below it, so one box is enough.
    if (d.clipped) d.clip = _clips.back();
    float x0 = out[0].position.x, x1 = x0, y0 = out[0].position.y, y1 = y0;
    for (size_t i = 1; i < vertices.size(); ++i) {
        x0 = std::min(x0, out[i].position.x);
        x1 = std::max(x1, out[i].position.x);
        y0 = std::min(y0, out[i].position.y);
        y1 = std::max(y1, out[i].position.y);
    }
    // A pixel of margin: a pixel is covered when its centre is, and filtering reads a texel beyond.
    d.bounds = {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1, static_cast<int>(std::ceil(x1)) + 1,
                static_cast<int>(std::ceil(y1)) + 1};
    const PixelRect limit = d.clipped ? d.clip : PixelRect{0, 0, _width, _height};
    // May come out empty or inverted when the draw lies outside its clip or the screen; emptyBox
    // treats both alike.
    d.bounds = {std::max(d.bounds.x0, limit.x0), std::max(d.bounds.y0, limit.y0), std::min(d.bounds.x1, limit.x1),
                std::min(d.bounds.y1, limit.y1)};
    d.firstVertex = static_cast<int>(first);
    d.vertexCount = static_cast<int>(vertices.size());
    d.firstIndex = static_cast<int>(firstIndex);
    d.indexCount = static_cast<int>(indices.size());
    f.draws.push_back(d);
}

void RenderBackend::pushClip(const Rect& rect) {
    const float h = static_cast<float>(_height);
    float x0 = rect.x, x1 = rect.x + rect.w, y0 = rect.y, y1 = rect.y + rect.h;
    // A rectangle with negative width or height is turned round rather than treated as empty.
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    // Flipping y swaps the edges: at height 600 and scale 1, a rectangle at y = 100 with height 50
    // covers rows 450 to 500. Edges are rounded rather than widened, so two rectangles that share
    // an edge meet without a gap or an overlap.
    PixelRect p{static_cast<int>(std::lround(x0 * _scale)), static_cast<int>(std::lround(h - y1 * _scale)),
                static_cast<int>(std::lround(x1 * _scale)), static_cast<int>(std::lround(h - y0 * _scale))};
    if (!_clips.empty()) {
        const PixelRect& o = _clips.back();
        p = {std::max(p.x0, o.x0), std::max(p.y0, o.y0), std::min(p.x1, o.x1), std::min(p.y1, o.y1)};
    }
    // Pushed even when the overlap is empty, so that each popClip still matches its pushClip.
    _clips.push_back(p);
    applyClip();
}

void RenderBackend::popClip() {
    // A pop without a matching push is ignored.
    if (!_clips.empty()) _clips.pop_back();
    applyClip();
}

// The clip is written down with each draw; here only whether it leaves any pixel.
void RenderBackend::applyClip() {
    _clipEmpty = false;
    // No clip at all means the whole screen, so drawing stays on.
    if (_clips.empty()) return;
    const PixelRect& p = _clips.back();
    _clipEmpty = p.x1 <= p.x0 || p.y1 <= p.y0;
}

}  // namespace eng
