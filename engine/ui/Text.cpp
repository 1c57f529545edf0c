/*
 * Lays out a label's text and draws it as a single texture, tinted with the label's colour. Line
 * breaks are worked out in design units from one font face, while the glyphs are rendered from a
 * second face opened at the real pixel size. The lines, the preferred size and the texture are
 * cached under keys of the values they depend on, so a new setting that affects one of them must
 * join its key. Text can also come from a numeric id, looked up through a resolver and refreshed
 * when the text table changes.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Props.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Font.h"

namespace eng {
namespace {

// Kept in the order of Text::Alignment: an index here is cast to that enum, and its column and row
// come from % 3 and / 3.
const char* const kAlignmentNames[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                       "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

// Larger label textures are refused rather than exhausting memory.
constexpr int kMaxTextureSide = 8192;

}  // namespace

std::optional<Text::Alignment> Text::parseAlignment(const std::string& name) {
    for (int i = 0; i < 9; ++i)
        if (name == kAlignmentNames[i]) return static_cast<Alignment>(i);
    return std::nullopt;
}

Vec2 Text::alignmentFactors(Alignment a) {
    const int i = static_cast<int>(a);
    // y points up, so the top row gives 1 and the bottom row 0: UpperLeft is {0, 1}, LowerRight is
    // {1, 0}.
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

// Layout runs on a face opened at the font size rounded to whole pixels, scaled back to units,
// so line breaks do not depend on the window's scale.
float Text::unitsPerRefPixel(int& refPixels) const {
    const float size = shownSize();
    // A size of 17.4 opens a 17 pixel face and scales its measures by 17.4 / 17. A size of 0 still
    // opens a 1 pixel face, but its scale of 0 makes the measures vanish.
    refPixels = std::max(1, static_cast<int>(std::lround(size)));
    return size > 0 ? size / static_cast<float>(refPixels) : 0.0f;
}

std::vector<TextLine> Text::layout(float width) const { return cachedLayout(width); }

Font* Text::face(FaceSlot& slot, int pixelSize) const {
    // A slot without a face asks for one again at each call.
    if (slot.font != font.version() || slot.pixelSize != pixelSize || !slot.face) {
        slot.font = font.version();
        slot.pixelSize = pixelSize;
        slot.face = Font::get(font, pixelSize);
    }
    return slot.face.get();
}

// Returns a reference into the cache, good until the same slot is filled with another key; layout
// hands out a copy instead.
const std::vector<TextLine>& Text::cachedLayout(float width) const {
    const float w = wrap && width > 0 ? width : 0;
    const LayoutKey key{text.version(), font.version(), shownSize(), w};
    // Wrapped and unwrapped lines have separate slots, so asking for the preferred width, which is
    // unwrapped, does not throw out the wrapped lines.
    LayoutCache& slot = _layouts[w > 0 ? 1 : 0];
    if (slot.valid && slot.key == key) return slot.lines;
    int refPx = 0;
    const float k = unitsPerRefPixel(refPx);
    Font* face = this->face(_layoutFace, refPx);
    slot.key = key;
    slot.valid = true;
    if (!face) {
        // Without a face the text is still split, with zero-width characters, so there are lines
        // to count; lineHeight then falls back to the font size.
        slot.lines = TextLayout::breakLines(text.str(), 0, [](char32_t) { return 0.0f; });
        return slot.lines;
    }
    slot.lines = TextLayout::breakLines(text.str(), w, [&](char32_t c) { return face->advance(c) * k; });
    return slot.lines;
}

float Text::lineHeight() const {
    int refPx = 0;
    const float k = unitsPerRefPixel(refPx);
    Font* face = this->face(_layoutFace, refPx);
    const float skip = face ? static_cast<float>(face->lineSkip()) * k : shownSize();
    return skip * lineSpacing;
}

float Text::preferredHeightForWidth(float width) const {
    return static_cast<float>(cachedLayout(width).size()) * lineHeight();
}

float Text::preferredWidth() const {
    float w = 0;
    // Measured without wrapping, so the result does not depend on the node's present width.
    for (const TextLine& l : cachedLayout(0)) w = std::max(w, l.width);
    return w;
}

int Text::lineCount() const {
    const float w = wrap && node() ? node()->size().x : 0;
    return static_cast<int>(cachedLayout(w).size());
}

std::optional<Vec2> Text::preferredSize() const {
    // The height depends on the width the node has now, so a layout must settle the width before
    // it asks for the height. The width is part of the key, and a change to it brings a new
    // height.
    const float w = wrap && node() ? node()->size().x : 0;
    const SizeKey key{text.version(), font.version(), shownSize(), lineSpacing, w, wrap};
    if (!(key == _sizeKey)) {
        _size = Vec2{preferredWidth(), preferredHeightForWidth(w)};
        _sizeKey = key;
    }
    return _size;
}

void Text::draw(Renderer& r, const Affine& world, float alpha) {
    _reused = false;
    if (text.empty() || !node() || fontSize <= 0) return;
    const float ppu = r.pixelsPerUnit();
    if (ppu <= 0) return;
    const Rect rect = node()->localRect();
    const float width = wrap ? rect.w : 0;
    const int column = static_cast<int>(alignment) % 3;
    // The column is in the key because line positions are baked into the pixels. The row, colour
    // and shadow are applied when the quad is drawn, so changing them keeps the texture.
    const TextureKey key{text.version(), font.version(), shownSize(), width, lineSpacing, ppu, column};
    if (_texture && key == _texKey && r.owns(*_texture)) {
        _reused = true;
    } else {
        // Dropped before any early return below, so a failed rebuild never shows the old text and
        // is tried again at the next draw.
        _texture.reset();
        _texW = _texH = 0;
        _texKey = key;
        const std::vector<TextLine>& lines = cachedLayout(width);
        Font* face = this->face(_drawFace, std::max(1, static_cast<int>(std::lround(shownSize() * ppu))));
        if (!face || lines.empty()) return;
        const float step = lineHeight() * ppu;  // pixels from one line's top to the next
        std::vector<Pixels> rendered(lines.size());
        int texW = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            face->renderLine(lines[i].text, rendered[i]);
            texW = std::max(texW, rendered[i].width);
        }
        // Only the last line needs the full face height. Three lines with a step of 24 and a face
        // height of 30 take 48 + 30 = 78 pixels.
        const int texH = static_cast<int>(std::ceil(step * static_cast<float>(lines.size() - 1))) + face->height();
        if (texW <= 0 || texH <= 0) return;
        if (texW > kMaxTextureSide || texH > kMaxTextureSide) {
            Log::warning("Text: label on " + node()->path() + " is too large to draw");
            return;
        }
        Pixels out;
        out.width = texW;
        out.height = texH;
        out.rgba.assign(static_cast<size_t>(texW) * texH * 4, 0);
        for (size_t i = 0; i < rendered.size(); ++i) {
            const Pixels& line = rendered[i];
            // Spare room of 30 pixels puts a line at 0, 15 or 30 for left, centre or right.
            const int x0 = (texW - line.width) * column / 2;
            const int y0 = static_cast<int>(std::lround(step * static_cast<float>(i)));
            for (int y = 0; y < line.height; ++y) {
                // Rounding, or a very small or negative line spacing, can push rows outside the
                // texture.
                if (y0 + y < 0 || y0 + y >= texH) continue;
                const std::uint8_t* src = line.rgba.data() + static_cast<size_t>(y) * line.width * 4;
                std::uint8_t* dst = out.rgba.data() + (static_cast<size_t>(y0 + y) * texW + x0) * 4;
                // Glyphs are white; overlapping lines keep the stronger coverage.
                for (int x = 0; x < line.width; ++x) {
                    dst[x * 4 + 0] = dst[x * 4 + 1] = dst[x * 4 + 2] = 255;
                    dst[x * 4 + 3] = std::max(dst[x * 4 + 3], src[x * 4 + 3]);
                }
            }
        }
        _texture = r.createTexture(out);
        if (!_texture) return;
        _texW = texW;
        _texH = texH;
    }
    if (!_texture) return;

    const float tw = static_cast<float>(_texW) / ppu, th = static_cast<float>(_texH) / ppu;
    // In a rect 100 high starting at 0, text 40 high has its top at 100, 70 or 40 for upper,
    // middle and lower. Text taller than the rect, when in the middle, sticks out equally above
    // and below.
    const Vec2 f = alignmentFactors(alignment);
    // Top-left of the text block inside the rect.
    Vec2 topLeft{rect.x + (rect.w - tw) * f.x, rect.y + th + (rect.h - th) * f.y};
    // Unrotated, unscaled labels sit on whole pixels so the glyphs stay sharp.
    if (world.b == 0 && world.c == 0 && world.a == 1 && world.d == 1) {
        const Vec2 w = world.apply(topLeft);
        // With 2 pixels per unit, 10.3 rounds to pixel 21, which is 10.5, so the label moves by
        // 0.2. The shift can be added in local space because the transform here has no scale or
        // rotation.
        topLeft.x += std::round(w.x * ppu) / ppu - w.x;
        topLeft.y += std::round(w.y * ppu) / ppu - w.y;
    }
    auto drawAt = [&](Vec2 offset, Color c) {
        // The offset is added before the transform, so a shadow turns and scales with its label.
        const Vec2 corners[4] = {world.apply(topLeft + Vec2{0, -th} + offset), world.apply(topLeft + Vec2{tw, -th} + offset),
                                 world.apply(topLeft + Vec2{tw, 0} + offset), world.apply(topLeft + offset)};
        c.a *= alpha;
        if (c.a > 0) r.drawQuad(_texture.get(), corners, {0, 0, 1, 1}, c);
    };
    // Drawn first to lie behind the text, and multiplied by the text's alpha so that both fade
    // together.
    if (shadow) drawAt(shadowOffset, {shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * color.a});
    drawAt({0, 0}, color);
}

void Text::setTextIdResolver(TextIdResolver resolver) {
    s_resolver = std::move(resolver);
    textTableChanged();
}

void Text::refreshTextId() {
    if (textId <= 0 || _idGeneration == s_textGeneration || !s_resolver) return;
    // A label code has written since keeps that text: the code owns it from then on.
    // (Asked only when the table changed, so the whole text is compared then.)
    if (_idGeneration != 0 && text.str() != _idText) {
        textId = 0;
        return;
    }
    std::optional<std::string> shown = s_resolver(textId);
    if (!shown) return;  // the table is not loaded yet; asked again after it changes
    // Copied here before the next line moves the string away.
    text = *shown;
    _idText = std::move(*shown);
    _idGeneration = s_textGeneration;
}

void Text::readProps(const Props& p) {
    if (p.has("text")) text = p.getString("text");
    textId = p.getInt("textId", textId);
    if (textId > 0) {
        // Forces a new lookup and skips the ownership test, so the text read above does not cancel
        // the id. It stays as a placeholder until the lookup succeeds.
        _idGeneration = 0;
        refreshTextId();
    }
    if (p.has("font")) font = p.getString("font");
    fontSize = p.getFloat("fontSize", fontSize);
    color = p.getColor("color", color);
    if (p.has("alignment")) {
        if (auto a = parseAlignment(p.getString("alignment"))) alignment = *a;
        else Log::warning("Text: unknown alignment \"" + p.getString("alignment") + "\"");
    }
    wrap = p.getBool("wrap", wrap);
    lineSpacing = p.getFloat("lineSpacing", lineSpacing);
    bestFit = p.getBool("bestFit", bestFit);
    maxGrow = p.getFloat("maxGrow", maxGrow);
    shadow = p.getBool("shadow", shadow);
    shadowColor = p.getColor("shadowColor", shadowColor);
    shadowOffset = p.getVec2("shadowOffset", shadowOffset);
    raycastTarget = p.getBool("raycastTarget", raycastTarget);
}

}  // namespace eng
