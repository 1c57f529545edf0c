#pragma once
// What components draw with. Positions are in design units of the UI (y up, origin at the
// bottom-left of the screen); the backend maps them to pixels. One implementation serves the
// window and headless runs (see RenderBackend).
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Pixels.h"
#include "engine/render/Sprite.h"

namespace eng {

struct Vertex {
    Vec2 pos;   // design units
    Vec2 uv;    // 0..1 over the texture
    Color color;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Texture for a sprite, made on first use and kept on the sprite.
    virtual Texture* textureFor(const Sprite& sprite) = 0;
    // A texture from pixels that the caller owns (text labels cache theirs).
    virtual std::shared_ptr<Texture> createTexture(const Pixels& pixels) = 0;
    // Triangles; a null texture fills with the vertex colours.
    virtual void drawTriangles(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices) = 0;
    // A textured quad given by its four corners (bottom-left, bottom-right, top-right, top-left).
    void drawQuad(Texture* texture, const Vec2 corners[4], const Rect& uv, Color color);
    // Clipping to an axis-aligned rectangle in design units; nested clips intersect.
    virtual void pushClip(const Rect& rect) = 0;
    virtual void popClip() = 0;
    // Pixels per design unit of the current frame.
    virtual float pixelsPerUnit() const = 0;
    // Whether a texture made earlier is still usable with this renderer (a texture outlives
    // the backend that made it when the backend is replaced).
    virtual bool owns(const Texture& texture) const { return true; }
};

inline void Renderer::drawQuad(Texture* texture, const Vec2 c[4], const Rect& uv, Color color) {
    // uv y runs top to bottom in the texture; quad corners run bottom-left first.
    std::vector<Vertex> v = {{c[0], {uv.x, uv.y + uv.h}, color},
                             {c[1], {uv.x + uv.w, uv.y + uv.h}, color},
                             {c[2], {uv.x + uv.w, uv.y}, color},
                             {c[3], {uv.x, uv.y}, color}};
    drawTriangles(texture, v, {0, 1, 2, 0, 2, 3});
}

}  // namespace eng
