#pragma once
// The one renderer of the game, over SDL2's 2D renderer: either a resizable portrait window or a
// headless software frame (an RGBA surface, no display needed). It maps design units to pixels
// (x * s, H - y * s), keeps Screen::size equal to the drawable size, draws the world's draw list
// once per frame and can read back or save the frame.
//
// A frame is first written down (every draw call, in pixels, with its texture and clip) and only
// then handed to SDL. A window keeps its picture on a canvas of its own and draws again only the
// box around the draws that changed since the frame it shows, then shows the canvas; a frame
// the same as the shown one draws and presents nothing, so a still screen costs no drawing. A
// window event (exposed, resized, restored) or invalidate() makes the next frame draw whole.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

// How a window opens.
struct WindowOptions {
    static constexpr int kCentred = -0x7fff;  // a position centred on the screen
    int x = kCentred, y = kCentred;
    bool vsync = false;
};

class RenderBackend : public Renderer {
public:
    static constexpr int kWindowWidth = 450, kWindowHeight = 800;
    static constexpr int kHeadlessWidth = 750, kHeadlessHeight = 1334;


    // Creation without touching the frame loop (tests, benchmarks). Null with a logged error
    // when SDL refuses.
    static std::unique_ptr<RenderBackend> createWindow(const std::string& title, int width = kWindowWidth,
                                                       int height = kWindowHeight, WindowOptions options = {});
    static std::unique_ptr<RenderBackend> createHeadless(int width = kHeadlessWidth, int height = kHeadlessHeight);

    // Creation plus a render step in the frame loop (and a screen-size check before input);
    // replaces an installed backend. Null when the backend could not be made.
    static RenderBackend* installWindow(const std::string& title, int width = kWindowWidth, int height = kWindowHeight,
                                        WindowOptions options = {});
    static RenderBackend* installHeadless(int width = kHeadlessWidth, int height = kHeadlessHeight);
    static void uninstall();
    static RenderBackend* installed();

    ~RenderBackend() override;
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    bool headless() const { return _window == nullptr; }
    SDL_Window* window() const { return _window; }
    // Drawable size in pixels.
    int pixelWidth() const { return _width; }
    int pixelHeight() const { return _height; }

    // Re-reads the drawable size (window resized) into Screen::size; true when it changed.
    bool syncScreenSize();
    // Clears, draws every canvas of the world and, with a window, presents; a window skips both
    // when the frame is the one it already shows.
    void renderFrame();
    // The next renderFrame draws even when nothing changed.
    void invalidate() { _stale = true; }
    // While the player has not touched anything (mouse, keys, touch, pad) for kIdleAfterSeconds,
    // a window draws at most this many frames a second (0: every changed frame): what moves
    // on its own then (a figure breathing, a clock) needs no more, and a changed frame left out
    // is drawn with the next one. Any input, or a window event, draws at once.
    static constexpr double kIdleAfterSeconds = 1.0;
    void setIdleFrameRate(int framesPerSecond) { _idleFps = framesPerSecond; }
    // The player's last input as the window saw it (seconds on SDL's performance counter).
    void noteInput();
    // Frames renderFrame has drawn and those it skipped as unchanged, since the backend was made.
    long framesDrawn() const { return _framesDrawn; }
    long framesSkipped() const { return _framesSkipped; }
    // Clears and draws the world without presenting.
    void drawFrame();
    // The current frame, rows top to bottom. A window's back buffer is undefined after it is
    // presented, so with a window the world is drawn again first.
    Pixels readPixels();
    // What the window was last given, as it stands in its back buffer, without drawing again:
    // meaningful only where presenting keeps the buffer (SDL's software window, which tests use
    // to compare a frame drawn in part with the same frame drawn whole).
    Pixels readShownPixels();
    bool saveScreenshot(const std::string& path);

    // Renderer.
    Texture* textureFor(const Sprite& sprite) override;
    std::shared_ptr<Texture> createTexture(const Pixels& pixels) override;
    void drawTriangles(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices) override;
    void pushClip(const Rect& rect) override;
    void popClip() override;
    float pixelsPerUnit() const override { return _scale; }
    bool owns(const Texture& texture) const override;

    // The scale for the world as it stands: screen width over the root canvas width.
    void updateScale();

    struct Frame;  // a frame written down (RenderBackend.cpp)

private:
    struct PixelRect {
        int x0, y0, x1, y1;
        bool operator==(const PixelRect&) const = default;
    };
    RenderBackend();
    void applyClip();
    // Writes the world's frame down into _recorded, drawing nothing yet.
    void recordFrame();
    // Clears and draws a frame written down, or only the part of it inside `area`.
    void drawRecorded(const Frame& frame, const PixelRect* area = nullptr);
    // The window's own canvas at the drawable size; false when it is new (or cannot be had).
    bool ensureCanvas();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;  // headless target
    bool _ownsVideo = false;
    int _width = 0, _height = 0;
    float _scale = 1;
    std::vector<PixelRect> _clips;
    bool _clipEmpty = false;  // the current clip covers no pixel: draws are skipped
    AliveToken _alive = std::make_shared<char>(0);
    std::unique_ptr<Frame> _recorded, _shown;  // this frame; the one the window shows
    SDL_Texture* _canvas = nullptr;            // what the window shows, kept between frames
    int _canvasW = 0, _canvasH = 0;
    bool _stale = true;
    int _idleFps = 30;
    double _lastInput = -1e9, _lastDrawn = -1e9;
    long _framesDrawn = 0, _framesSkipped = 0;
};

}  // namespace eng
