#pragma once
// A picture on a node: a sprite stretched over the node's rect, or nine-sliced from its border;
// optionally filled in part (horizontal, vertical or a radial sweep). Without a sprite it is a
// solid rectangle in its colour.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

// Triangles in the node's local space, ready to be mapped to the world.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // A quad from a local rect and the texture rect it shows (uv.y is the top row).
    void addQuad(const Rect& pos, const Rect& uv, Color color);
    void clear() { vertices.clear(); indices.clear(); }
};

class Image : public Component {
public:
    enum class Type { Simple, Sliced };
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    // Fill origins. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 top, 1 right, 2 bottom, 3 left (where the sweep starts).
    enum FillOrigin { OriginLeft = 0, OriginRight = 1, OriginBottom = 0, OriginTop = 1 };
    enum RadialOrigin { RadialTop = 0, RadialRight = 1, RadialBottom = 2, RadialLeft = 3 };


    SpritePtr sprite;
    Color color{1, 1, 1, 1};
    Type type = Type::Simple;
    // Nine-slice border in sprite pixels (left, bottom, right, top); unset: the sprite's own.
    std::optional<std::array<float, 4>> border;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool raycastTarget = true;

    // Node size = sprite size in pixels.
    void setNativeSize();
    std::array<float, 4> effectiveBorder() const;

    // The geometry this image draws, in local space, colour without the group alpha.
    void buildMesh(Mesh& out) const;
    // The pieces, for layouts of their own and tests.
    static void buildSimple(Mesh& out, const Rect& rect, Color color);
    static void buildSliced(Mesh& out, const Rect& rect, Vec2 spriteSize, const std::array<float, 4>& border, Color color);
    static void buildHorizontalOrVertical(Mesh& out, const Rect& rect, bool vertical, int origin, float amount, Color color);
    static void buildRadial(Mesh& out, const Rect& rect, int origin, bool clockwise, float amount, Color color);
    // The rect a sprite of that size takes inside `rect` keeping its aspect (placed by `pivot`).
    static Rect fitAspect(const Rect& rect, Vec2 spriteSize, Vec2 pivot);

    void draw(Renderer& r, const Affine& world, float alpha) override;
    bool catchesPointer() const override { return raycastTarget; }
    std::optional<Vec2> preferredSize() const override;
    Color* tintColor() override { return &color; }
    void readProps(const Props& props) override;

private:
    Mesh _mesh;  // reused between frames
};

}  // namespace eng
