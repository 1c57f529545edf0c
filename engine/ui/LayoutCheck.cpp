#include "engine/ui/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/DrawList.h"
#include "engine/core/Node.h"
#include "engine/core/Utf8.h"
#include "engine/render/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace eng {
namespace {

// Design units a glyph may reach past its box before it shows: less than a pixel at any size
// the window takes.
constexpr float kTolerance = 1.0f;
// A picture at least this opaque hides what is under it; fainter ones (a dimmer) do not.
constexpr float kOpaque = 0.5f;

Rect bounds(const Affine& world, const Rect& r) {
    const Vec2 p[4] = {world.apply({r.x, r.y}), world.apply({r.xMax(), r.y}), world.apply({r.x, r.yMax()}),
                       world.apply({r.xMax(), r.yMax()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool meets(const Rect& r) { return r.w > kTolerance && r.h > kTolerance; }
bool containsRect(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance && inner.xMax() <= outer.xMax() + kTolerance &&
           inner.yMax() <= outer.yMax() + kTolerance;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }
std::string size(const Rect& r) { return std::to_string(static_cast<int>(std::lround(r.w))) + "x" + std::to_string(static_cast<int>(std::lround(r.h))); }

// Where a label's glyphs sit in its node's space: the block Text::draw places, trimmed to the
// em box of the first and last lines (the face's line gap holds no ink).
struct Glyphs {
    Rect box;
    std::vector<TextLine> lines;
};

Glyphs glyphsOf(const Text& t) {
    Glyphs g;
    const Rect rect = t.node()->localRect();
    g.lines = t.layout(t.wrap ? rect.w : 0);
    if (g.lines.empty()) return g;
    const int refPx = std::max(1, static_cast<int>(std::lround(t.shownSize())));
    auto face = Font::get(t.font, refPx);
    const float k = t.shownSize() / static_cast<float>(refPx);
    const float faceH = face ? static_cast<float>(face->height()) * k : t.shownSize();
    const float lh = t.lineHeight();
    const float n = static_cast<float>(g.lines.size());
    float tw = 0;
    for (const TextLine& l : g.lines) tw = std::max(tw, l.width);
    const float blockH = (n - 1) * lh + faceH;
    const Vec2 f = Text::alignmentFactors(t.alignment);
    const float top = rect.y + blockH + (rect.h - blockH) * f.y - (faceH - t.shownSize()) / 2;
    const float inkH = (n - 1) * lh + t.shownSize();
    g.box = {rect.x + (rect.w - tw) * f.x, top - inkH, tw, inkH};
    return g;
}

// Whether a picture shows ink at a point in design units: its tint, and the sprite's own alpha
// there (a frame with a clear middle hides nothing in its middle).
bool opaqueAt(const Image& img, const DrawItem& item, Vec2 world) {
    if (img.color.a * item.alpha < kOpaque) return false;
    if (!img.sprite || !img.sprite->pixels || img.sprite->pixels->width <= 0) return true;
    const Rect r = img.node()->localRect();
    if (r.w <= 0 || r.h <= 0) return false;
    const Vec2 p = item.world.inverse().apply(world);
    const Pixels& px = *img.sprite->pixels;
    float u = (p.x - r.x) / r.w, v = (r.yMax() - p.y) / r.h;
    if (u < 0 || u > 1 || v < 0 || v > 1) return false;
    if (img.type == Image::Type::Sliced) {
        // The borders keep their size and the middle of the sprite stretches over the rest
        // (borders of 0: the whole sprite stretches).
        const auto b = img.effectiveBorder();
        auto along = [](float d, float len, float lo, float hi, float spriteLen) {
            if (d < lo) return d / spriteLen;
            if (len - d < hi) return 1 - (len - d) / spriteLen;
            const float mid = len - lo - hi;
            return mid > 0 ? (lo + (d - lo) * (spriteLen - lo - hi) / mid) / spriteLen : 0.5f;
        };
        u = along(p.x - r.x, r.w, b[0], b[2], static_cast<float>(px.width));
        v = along(r.yMax() - p.y, r.h, b[3], b[1], static_cast<float>(px.height));
    }
    const int x = std::clamp(static_cast<int>(u * px.width), 0, px.width - 1);
    const int y = std::clamp(static_cast<int>(v * px.height), 0, px.height - 1);
    const float a = px.rgba[(static_cast<size_t>(y) * px.width + x) * 4 + 3] / 255.0f;
    return a * img.color.a * item.alpha >= kOpaque;
}

// Part of something the player taps: the node or one above it (inside its canvas) takes clicks.
bool pressable(const Node* n) {
    for (; n && n->parent(); n = n->parent())
        for (auto& c : n->components())
            if (c->enabled() && (c->pointerMask() & Component::PClick)) return true;
    return false;
}

// A button small enough that all of it matters (a close button, a tile), not a list row.
constexpr float kButtonSide = 200;

// What the frame draws, in order, as the check sees it.
struct Drawn {
    const DrawItem* item = nullptr;
    const Text* text = nullptr;    // a label, or
    const Image* image = nullptr;  // a picture
    Rect box;                      // glyphs or rect, in design units, clipped by the masks above
    Glyphs glyphs;
    bool covered = false;          // hidden under an opaque picture drawn later
    bool button = false;           // a picture the player taps
    bool smallButton() const { return button && box.w <= kButtonSide && box.h <= kButtonSide; }
};

bool hides(const Drawn& pic, const Rect& box) {
    if (!pic.image || !containsRect(pic.box, box)) return false;
    const float ix = kTolerance, iy = kTolerance;
    const Vec2 pts[5] = {{box.x + box.w / 2, box.y + box.h / 2}, {box.x + ix, box.y + iy}, {box.xMax() - ix, box.y + iy},
                         {box.x + ix, box.yMax() - iy}, {box.xMax() - ix, box.yMax() - iy}};
    for (const Vec2& p : pts)
        if (!opaqueAt(*pic.image, *pic.item, p)) return false;
    return true;
}

// A picture of a higher layer that shows over part of `box`.
bool showsOver(const Drawn& pic, const Rect& box) {
    if (!pic.image) return false;
    const Rect i = intersect(pic.box, box);
    if (!meets(i)) return false;
    const Vec2 pts[3] = {{i.x + i.w / 2, i.y + i.h / 2}, {i.x + i.w / 4, i.y + i.h / 2}, {i.x + i.w * 3 / 4, i.y + i.h / 2}};
    for (const Vec2& p : pts)
        if (opaqueAt(*pic.image, *pic.item, p)) return true;
    return false;
}

struct Frame {
    std::vector<DrawItem> items;
    std::vector<Drawn> drawn;

    // The picture a label sits on: the sprite of its own node or of its parent.
    const Drawn* plateOf(const Drawn& label) const {
        const Node* n = label.item->node;
        // A picture it hangs below (a caption under a panel) is not its plate.
        const Rect own = bounds(label.item->world, n->localRect());
        const Vec2 mid{own.x + own.w / 2, own.y + own.h / 2};
        for (const Node* p : std::initializer_list<const Node*>{n, n->parent()})
            for (const Drawn& d : drawn)
                if (d.image && d.item->node == p && d.image->sprite && bounds(d.item->world, p->localRect()).contains(mid)) return &d;
        return nullptr;
    }

    Frame() {
        buildDrawList(items);
        std::vector<std::pair<const Node*, Rect>> clips;
        for (const DrawItem& it : items) {
            Node* n = it.node;
            if (it.exit) {
                if (!clips.empty() && clips.back().first == n) clips.pop_back();
                continue;
            }
            const Rect own = bounds(it.world, n->localRect());
            if (!n->parent()) {
                clips.emplace_back(n, own);  // a root canvas is the screen
                continue;
            }
            const Rect clip = clips.empty() ? own : clips.back().second;
            for (auto& c : n->components()) {
                if (!c->enabled()) continue;
                if (auto* t = dynamic_cast<const Text*>(c.get())) {
                    if (t->text.empty() || t->fontSize <= 0 || t->color.a * it.alpha < 0.05f) continue;
                    Drawn d{&it, t, nullptr, {}, glyphsOf(*t)};
                    if (d.glyphs.lines.empty()) continue;
                    d.box = intersect(bounds(it.world, d.glyphs.box), clip);
                    if (meets(d.box)) drawn.push_back(std::move(d));
                } else if (auto* img = dynamic_cast<const Image*>(c.get())) {
                    if (img->color.a * it.alpha < kOpaque) continue;
                    Drawn d{&it, nullptr, img, intersect(own, clip), {}};
                    d.button = pressable(n);
                    if (meets(d.box)) drawn.push_back(std::move(d));
                }
            }
            if (n->getComponent<RectMask>()) clips.emplace_back(n, intersect(clip, own));
        }
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (!drawn[i].text && !drawn[i].smallButton()) continue;
            for (size_t j = i + 1; j < drawn.size() && !drawn[i].covered; ++j)
                drawn[i].covered = hides(drawn[j], drawn[i].box);
        }
    }
};

std::string describe(const Drawn& d) {
    std::string s = d.item->node->path();
    if (d.text) s += " " + quoted(d.text->text);
    return s;
}

}  // namespace

Rect worldBounds(const Node* node) { return bounds(node->localToWorld(), node->localRect()); }

std::vector<LayoutFault> checkLayout() {
    Frame f;
    std::vector<LayoutFault> out;
    for (const Drawn& d : f.drawn) {
        if (!d.text || d.covered) continue;
        const Rect rect = d.text->node()->localRect();
        const Rect& g = d.glyphs.box;
        const bool fits = g.x >= rect.x - kTolerance && g.xMax() <= rect.xMax() + kTolerance && g.y >= rect.y - kTolerance &&
                          g.yMax() <= rect.yMax() + kTolerance;
        if (!fits)
            out.push_back({describe(d) + ": " + std::to_string(d.glyphs.lines.size()) + " line(s) of " + size(g) +
                           " do not fit its box of " + size(rect)});
        // A label on a picture of its own (a bubble, a plate) shows its line ends on that
        // picture, not past its rounded ends or its tail.
        if (const Drawn* plate = f.plateOf(d); plate && fits) {
            const Rect g0 = bounds(d.item->world, g);
            const float y = g0.y + g0.h / 2;
            if (!opaqueAt(*plate->image, *plate->item, {g0.x, y}) || !opaqueAt(*plate->image, *plate->item, {g0.xMax(), y}))
                out.push_back({describe(d) + ": its line of " + size(g) + " runs past the picture of " + plate->item->node->path()});
            // Nor does a button drawn after its plate reach over its edge (a caption tucked under
            // the skip button; a button set inside a bar is laid out there on purpose).
            const Node* pn = plate->item->node;
            for (size_t j = static_cast<size_t>(plate - f.drawn.data()) + 1; j < f.drawn.size(); ++j)
                if (const Drawn& b = f.drawn[j]; b.smallButton() && b.item->sortOrder == plate->item->sortOrder && b.item->node != pn && !pn->isAncestorOf(b.item->node) && !b.item->node->isAncestorOf(pn) &&
                    !pressable(pn) && meets(intersect(plate->box, b.box)) && !containsRect(plate->box, b.box)) {
                    out.push_back({describe(d) + ": its plate " + pn->path() + " runs under the button " + b.item->node->path()});
                    break;
                }
        }
        const auto& lines = d.glyphs.lines;
        // The punctuation that closes it does not keep a character company ("吗？").
        size_t alone = 0;
        if (!lines.empty())
            for (char32_t c : utf8::decode(lines.back().text)) alone += TextLayout::isClosingPunct(c) ? 0 : 1;
        if (d.text->wrap && lines.size() > 1 && d.text->text.find('\n') == std::string::npos && alone == 1)
            out.push_back({describe(d) + ": one character alone on its last line " + quoted(lines.back().text)});
    }
    for (size_t i = 0; i < f.drawn.size(); ++i) {
        const Drawn& a = f.drawn[i];
        if ((!a.text && !a.smallButton()) || a.covered) continue;
        bool under = false;  // one "drawn over" per thing is enough to find it
        for (size_t j = i + 1; j < f.drawn.size(); ++j) {
            const Drawn& b = f.drawn[j];
            if (a.text && b.text && !b.covered && meets(intersect(a.box, b.box)))
                out.push_back({describe(a) + " overlaps " + describe(b)});
            // A button of a higher layer over part of what lies below: a tile over a screen.
            if (!under && b.button && b.item->sortOrder > a.item->sortOrder && !a.item->node->isAncestorOf(b.item->node) &&
                showsOver(b, a.box)) {
                out.push_back({describe(b) + " is drawn over part of " + describe(a)});
                under = true;
            }
        }
    }
    return out;
}

std::vector<std::string> drawnOver(const Node* node) {
    Frame f;
    std::vector<std::string> out;
    const Rect box = worldBounds(node);
    int layer = 0;
    size_t from = f.drawn.size();
    for (size_t i = 0; i < f.drawn.size(); ++i) {
        const Node* n = f.drawn[i].item->node;
        if (n == node || node->isAncestorOf(n)) layer = f.drawn[i].item->sortOrder, from = i;
    }
    for (const DrawItem& it : f.items)
        if (it.node == node && !it.exit) layer = it.sortOrder;
    for (size_t j = from == f.drawn.size() ? 0 : from + 1; j < f.drawn.size(); ++j) {
        const Drawn& b = f.drawn[j];
        const Node* n = b.item->node;
        if (n == node || node->isAncestorOf(n) || n->isAncestorOf(node) || b.item->sortOrder <= layer) continue;
        if ((b.image && showsOver(b, box)) || (b.text && meets(intersect(b.box, box)))) out.push_back(describe(b));
    }
    return out;
}

}  // namespace eng
