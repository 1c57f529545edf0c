/*
 * Turns an image's settings into a triangle mesh and hands it to the renderer. On each draw that
 * isn't skipped, the mesh is rebuilt in the node's local space by the builder matching the type
 * and fill method, then moved to world space and faded in place. Local y runs up while texture v
 * runs down, so the builders flip v as they go. Sliced pictures take their own route: nine pieces
 * are built first and a linear fill then crops them. Template values are read in an order that
 * matters, because the meaning of the fill origin depends on the fill method.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Props.h"
#include "engine/core/Node.h"

namespace eng {
namespace {

// uv of a local point of a rect that shows the whole texture.
Vec2 uvOf(const Rect& rect, Vec2 p) {
    // A rect without width or height yields 0 here instead of dividing by zero.
    const float u = rect.w != 0 ? (p.x - rect.x) / rect.w : 0;
    const float v = rect.h != 0 ? (p.y - rect.y) / rect.h : 0;
    return {u, 1 - v};
}

// Numbers are taken as they are, and one that isn't whole becomes 0. Names depend on the method:
// "Right" is a side of the sweep for Radial360 but 1 for the linear fills. An unknown name falls
// back to the top for a radial fill and to 0 otherwise.
int originFromJson(const Json& v, Image::FillMethod m) {
    if (v.is_number()) return Props::wholeNumber(v).value_or(0);
    if (!v.is_string()) return 0;
    const std::string s = v.get<std::string>();
    if (m == Image::FillMethod::Radial360) {
        if (s == "Right") return Image::RadialRight;
        if (s == "Bottom") return Image::RadialBottom;
        if (s == "Left") return Image::RadialLeft;
        return Image::RadialTop;
    }
    return (s == "Right" || s == "Top") ? 1 : 0;
}

}  // namespace

// Corners go in as bottom left, bottom right, top right, top left, with uv.y being the top edge of
// the texture area. The cropping in buildMesh relies on vertices 0 and 2 being opposite corners.
// Indices are offset by the vertices already present, so quads can be appended to a filled mesh.
void Mesh::addQuad(const Rect& pos, const Rect& uv, Color color) {
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({{pos.x, pos.y}, {uv.x, uv.y + uv.h}, color});
    vertices.push_back({{pos.xMax(), pos.y}, {uv.x + uv.w, uv.y + uv.h}, color});
    vertices.push_back({{pos.xMax(), pos.yMax()}, {uv.x + uv.w, uv.y}, color});
    vertices.push_back({{pos.x, pos.yMax()}, {uv.x, uv.y}, color});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void Image::setNativeSize() {
    if (sprite && node()) node()->setSize(sprite->size());
}

// The order is left, bottom, right, top, as buildSliced expects; a border set on the image wins
// over the sprite's own.
std::array<float, 4> Image::effectiveBorder() const {
    if (border) return *border;
    if (sprite) return {sprite->borderLeft, sprite->borderBottom, sprite->borderRight, sprite->borderTop};
    return {0, 0, 0, 0};
}

std::optional<Vec2> Image::preferredSize() const {
    if (!sprite) return std::nullopt;
    return sprite->size();
}

// Takes the smaller of the two scales so the whole picture fits, and splits the spare room by the
// pivot, which keeps the pivot point in place. A 50 x 50 sprite in a 200 x 100 rect gets k = 2, so
// 100 x 100, and a pivot of 0.5 shifts it 50 to the right. Empty sizes return the rect unchanged.
Rect Image::fitAspect(const Rect& rect, Vec2 s, Vec2 pivot) {
    if (s.x <= 0 || s.y <= 0 || rect.w <= 0 || rect.h <= 0) return rect;
    const float k = std::min(rect.w / s.x, rect.h / s.y);
    const float w = s.x * k, h = s.y * k;
    return {rect.x + (rect.w - w) * pivot.x, rect.y + (rect.h - h) * pivot.y, w, h};
}

void Image::buildSimple(Mesh& out, const Rect& rect, Color color) { out.addQuad(rect, {0, 0, 1, 1}, color); }

void Image::buildSliced(Mesh& out, const Rect& rect, Vec2 size, const std::array<float, 4>& b, Color color) {
    if (size.x <= 0 || size.y <= 0) {
        buildSimple(out, rect, color);
        return;
    }
    float l = std::max(b[0], 0.0f), bo = std::max(b[1], 0.0f), r = std::max(b[2], 0.0f), t = std::max(b[3], 0.0f);
    // uv from the border as drawn in the sprite.
    const float us[4] = {0, std::min(l / size.x, 1.0f), std::max(1 - r / size.x, 0.0f), 1};
    // Runs from 1 at the bottom to 0 at the top, to match ys below, which goes upwards.
    const float vs[4] = {1, std::max(1 - bo / size.y, 0.0f), std::min(t / size.y, 1.0f), 0};
    // A node smaller than its borders shows them scaled down, in proportion.
    const float w = std::fabs(rect.w), h = std::fabs(rect.h);
    // Borders of 30 and 10 in a width of 20 get k = 0.5 and become 15 and 5, leaving no middle.
    // The uvs were worked out before this, so the corners show their full art, only smaller.
    if (l + r > w && l + r > 0) { const float k = w / (l + r); l *= k; r *= k; }
    if (bo + t > h && bo + t > 0) { const float k = h / (bo + t); bo *= k; t *= k; }
    const float xs[4] = {rect.x, rect.x + l, rect.xMax() - r, rect.xMax()};
    const float ys[4] = {rect.y, rect.y + bo, rect.yMax() - t, rect.yMax()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const Rect pos{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (pos.w <= 0 || pos.h <= 0) continue;  // an empty border draws nothing
            out.addQuad(pos, {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]}, color);
        }
}

// Crops the picture rather than squeezing it: the uvs are taken against the full rect. With a
// width of 200, an amount of 0.25 and the origin at the right, the quad covers the last 50 units
// and u runs from 0.75 to 1.
void Image::buildHorizontalOrVertical(Mesh& out, const Rect& rect, bool vertical, int origin, float amount, Color color) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    Rect pos = rect;
    if (vertical) {
        pos.h = rect.h * amount;
        if (origin == OriginTop) pos.y = rect.yMax() - pos.h;
    } else {
        pos.w = rect.w * amount;
        if (origin == OriginRight) pos.x = rect.xMax() - pos.w;
    }
    const Vec2 a = uvOf(rect, {pos.x, pos.yMax()}), c = uvOf(rect, {pos.xMax(), pos.y});
    out.addQuad(pos, {a.x, a.y, c.x - a.x, c.y - a.y}, color);
}

void Image::buildRadial(Mesh& out, const Rect& rect, int origin, bool clockwise, float amount, Color color) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    // Angles in degrees, clockwise from the top, over the rect seen as a square [-1, 1]^2: a
    // quarter of the sweep always reaches the middle of the next side.
    const float start = 90.0f * static_cast<float>(((origin % 4) + 4) % 4);
    const float sweep = 360.0f * amount;
    const float dir = clockwise ? 1.0f : -1.0f;
    auto pointAt = [&](float deg) {
        const float rad = deg * 3.14159265358979f / 180.0f;
        float nx = std::sin(rad), ny = std::cos(rad);
        // Dividing by the larger component pushes the point from the circle out to the square's
        // edge: 45 degrees lands on the corner (1, 1). Sine and cosine are never both zero, so m
        // isn't either.
        const float m = std::max(std::fabs(nx), std::fabs(ny));
        nx /= m;
        ny /= m;
        const Vec2 p{rect.x + (nx + 1) * 0.5f * rect.w, rect.y + (ny + 1) * 0.5f * rect.h};
        return Vertex{p, uvOf(rect, p), color};
    };
    const int base = static_cast<int>(out.vertices.size());
    const Vec2 centre{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    out.vertices.push_back({centre, uvOf(rect, centre), color});
    out.vertices.push_back(pointAt(start));
    // Corners sit at 45 + 90k degrees; every corner strictly inside the sweep becomes a vertex.
    for (float k = 45.0f; k < sweep; k += 90.0f) out.vertices.push_back(pointAt(start + dir * k));
    out.vertices.push_back(pointAt(start + dir * sweep));
    const int n = static_cast<int>(out.vertices.size()) - base;
    // A fan around the centre vertex. Half a sweep has the centre, the start, the corners at 45
    // and 135 and the end: five vertices, three triangles.
    for (int i = 1; i + 1 < n; ++i) {
        out.indices.push_back(base);
        out.indices.push_back(base + i);
        out.indices.push_back(base + i + 1);
    }
}

void Image::buildMesh(Mesh& out) const {
    out.clear();
    if (!node()) return;
    Rect rect = node()->localRect();
    const Vec2 spriteSize = sprite ? sprite->size() : Vec2{};
    // Without a sprite a sliced image falls through to the plain path. With one it returns early,
    // so preserveAspect has no effect on it.
    if (type == Type::Sliced && sprite) {
        buildSliced(out, rect, spriteSize, effectiveBorder(), color);
        // Linear fills crop the slices; a radial sweep over slices is not supported and draws whole.
        if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
            const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
            const bool vertical = fillMethod == FillMethod::Vertical;
            const float lo = vertical ? rect.y : rect.x, hi = vertical ? rect.yMax() : rect.xMax();
            const float len = (hi - lo) * amount;
            // The visible band along the fill axis. For a rect from 0 to 100 at amount 0.5, origin
            // 1 keeps 50..100 and any other value keeps 0..50.
            const float cut0 = fillOrigin == 1 ? hi - len : lo, cut1 = fillOrigin == 1 ? hi : lo + len;
            Mesh cropped;
            // Steps by the four vertices addQuad writes per piece. The result goes to a separate
            // mesh because v0 and v2 refer into the one being read.
            for (size_t q = 0; q + 3 < out.vertices.size(); q += 4) {
                const Vertex& v0 = out.vertices[q];
                const Vertex& v2 = out.vertices[q + 2];
                const float a = vertical ? v0.pos.y : v0.pos.x, b = vertical ? v2.pos.y : v2.pos.x;
                const float c0 = std::max(a, cut0), c1 = std::min(b, cut1);
                if (c1 <= c0 || b <= a) continue;
                // The kept part as fractions of this piece, used to cut the uvs alike: a piece
                // from 30 to 70 cut at 50 gives t0 = 0.5 and t1 = 1.
                const float t0 = (c0 - a) / (b - a), t1 = (c1 - a) / (b - a);
                Rect pos{v0.pos.x, v0.pos.y, v2.pos.x - v0.pos.x, v2.pos.y - v0.pos.y};
                Rect uv{v0.uv.x, v2.uv.y, v2.uv.x - v0.uv.x, v0.uv.y - v2.uv.y};
                if (vertical) {
                    pos.y = c0; pos.h = c1 - c0;
                    // uv.y is the top: texture rows run downwards while y runs up.
                    const float top = v0.uv.y + (v2.uv.y - v0.uv.y) * t1, bottom = v0.uv.y + (v2.uv.y - v0.uv.y) * t0;
                    uv.y = top; uv.h = bottom - top;
                } else {
                    pos.x = c0; pos.w = c1 - c0;
                    uv.x = v0.uv.x + (v2.uv.x - v0.uv.x) * t0;
                    uv.w = (v2.uv.x - v0.uv.x) * (t1 - t0);
                }
                cropped.addQuad(pos, uv, color);
            }
            out = std::move(cropped);
        }
        return;
    }
    if (preserveAspect && sprite) rect = fitAspect(rect, spriteSize, node()->pivot);
    switch (fillMethod) {
        case FillMethod::None: buildSimple(out, rect, color); break;
        case FillMethod::Horizontal: buildHorizontalOrVertical(out, rect, false, fillOrigin, fillAmount, color); break;
        case FillMethod::Vertical: buildHorizontalOrVertical(out, rect, true, fillOrigin, fillAmount, color); break;
        case FillMethod::Radial360: buildRadial(out, rect, fillOrigin, fillClockwise, fillAmount, color); break;
    }
}

void Image::draw(Renderer& r, const Affine& world, float alpha) {
    Texture* tex = nullptr;
    if (sprite) {
        tex = r.textureFor(*sprite);
        if (!tex) return;  // a sprite whose picture is missing draws nothing rather than a block
    }
    if (color.a * alpha <= 0) return;
    // Has to start afresh from local positions, since the loop below overwrites them with world
    // ones and multiplies the alpha in; a mesh kept from the last draw would be transformed twice.
    buildMesh(_mesh);
    // The nine pieces of a sliced picture meet on whole pixels: left fractional, each piece's
    // edges would be rounded on their own and a line of what lies below would show between them
    // (a popup scaling in, a button pressed). Only an unturned picture is snapped.
    const float ppu = r.pixelsPerUnit();
    const bool snap = type == Type::Sliced && ppu > 0 && world.b == 0 && world.c == 0;
    for (Vertex& v : _mesh.vertices) {
        v.pos = world.apply(v.pos);
        if (snap) v.pos = {std::round(v.pos.x * ppu) / ppu, std::round(v.pos.y * ppu) / ppu};
        v.color.a *= alpha;
    }
    r.drawTriangles(tex, _mesh.vertices, _mesh.indices);
}

void Image::readProps(const Props& p) {
    if (p.has("sprite")) sprite = p.getSprite("sprite");
    color = p.getColor("color", color);
    // "type" of a template entry names the component itself, so the drawing type is "imageType".
    const std::string t = p.getString("imageType", type == Type::Sliced ? "Sliced" : "Simple");
    type = t == "Sliced" ? Type::Sliced : Type::Simple;
    if (p.has("border")) {
        const Json& b = p.json()["border"];
        // Anything but an array of exactly four numbers leaves the border as it was.
        if (b.is_array() && b.size() == 4 && std::all_of(b.begin(), b.end(), [](const Json& x) { return x.is_number(); }))
            border = std::array<float, 4>{b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
    }
    const std::string fm = p.getString("fillMethod", "");
    if (fm == "None") fillMethod = FillMethod::None;
    else if (fm == "Horizontal") fillMethod = FillMethod::Horizontal;
    else if (fm == "Vertical") fillMethod = FillMethod::Vertical;
    else if (fm == "Radial360") fillMethod = FillMethod::Radial360;
    fillAmount = std::clamp(p.getFloat("fillAmount", fillAmount), 0.0f, 1.0f);
    // Must come after fillMethod is read, which decides how an origin name is understood.
    if (p.has("fillOrigin")) fillOrigin = originFromJson(p.json()["fillOrigin"], fillMethod);
    fillClockwise = p.getBool("fillClockwise", fillClockwise);
    preserveAspect = p.getBool("preserveAspect", preserveAspect);
    raycastTarget = p.getBool("raycastTarget", raycastTarget);
    // Acts once and isn't stored; it comes after the sprite is read so that the new sprite's size
    // is used.
    if (p.getBool("nativeSize", false)) setNativeSize();
}

}  // namespace eng
