#pragma once
// A text label: UTF-8 text in a named face ("sans" or "kai"), laid out in the node's rect with
// our own line breaking, drawn from one texture rendered at the screen's pixel size so it stays
// crisp at any window scale. The texture is remade only when what it shows changes.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TrackedString.h"

namespace eng {

class Font;

class Text : public Component {
public:
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };


    // Read and written as strings; the label tells a change by the strings' write counts.
    TrackedString text;
    // A text of the game's text table, named in a template ("textId": 12; 0: none). The label
    // shows that text in the current script: taken on load, and again after textTableChanged()
    // unless code has since put a text of its own on the label.
    int textId = 0;
    TrackedString font = "sans";
    float fontSize = 28;  // design units
    // The player's text size: labels of the body face ("sans": body text, names, buttons) are
    // drawn and laid out at fontSize times this; titles in "kai" are large already.
    static inline float sizeFactor = 1;
    // The most a label grows with the text size ("maxGrow" in a template): rows of a fixed
    // height whose lines would not fit at the largest size grow less.
    float maxGrow = 0;  // 0: as far as the text size goes
    float shownSize() const {
        if (font == "kai") return fontSize;
        return fontSize * (maxGrow > 0 ? std::min(sizeFactor, maxGrow) : sizeFactor);
    }
    Color color = Color::fromHex(0x2B2B2B);
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;  // false: lines overflow the width
    float lineSpacing = 1;
    bool bestFit = false;  // kept for templates; labels are never shrunk to fit
    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.35f};
    Vec2 shadowOffset{2, -2};  // design units
    bool raycastTarget = false;

    // Lines at a width in design units (<= 0: only explicit breaks).
    std::vector<TextLine> layout(float width) const;
    // Distance between baselines in design units.
    float lineHeight() const;
    // Height of the lines laid out at a width.
    float preferredHeightForWidth(float width) const;
    // Widest line without wrapping.
    float preferredWidth() const;
    // Lines at the node's width (wrapping) or without wrapping.
    int lineCount() const;
    // Unwrapped width; height of the lines at the node's width when wrapping.
    std::optional<Vec2> preferredSize() const override;

    void draw(Renderer& r, const Affine& world, float alpha) override;
    bool catchesPointer() const override { return raycastTarget; }
    Color* tintColor() override { return &color; }
    void readProps(const Props& props) override;

    // The text of a table id in the current script; nullopt while the table is not loaded.
    using TextIdResolver = std::function<std::optional<std::string>(int id)>;
    static void setTextIdResolver(TextIdResolver resolver);
    static std::optional<std::string> tableText(int id) {
        return id > 0 && s_resolver ? s_resolver(id) : std::nullopt;
    }
    // The table or the script changed: labels naming an id take it again before they are next
    // shown, updated or drawn.
    static void textTableChanged() { ++s_textGeneration; }
    void onShown() override { refreshTextId(); }
    void onUpdate(float) override { refreshTextId(); }

    static std::optional<Alignment> parseAlignment(const std::string& name);
    // Fraction along x (0 left, 0.5 centre, 1 right) and y (0 bottom .. 1 top) of an alignment.
    static Vec2 alignmentFactors(Alignment a);

    // Whether the last draw reused the cached texture (for tests of the cache).
    bool lastDrawReusedTexture() const { return _reused; }

private:
    struct LayoutKey {
        std::uint64_t text = 0, font = 0;  // versions
        float fontSize = 0, width = -1;
        bool operator==(const LayoutKey&) const = default;
    };
    struct LayoutCache {
        LayoutKey key;
        std::vector<TextLine> lines;
        bool valid = false;
    };
    struct TextureKey {
        std::uint64_t text = 0, font = 0;  // versions
        float fontSize = 0, width = 0, lineSpacing = 0, pixelsPerUnit = 0;
        int column = 0;  // horizontal alignment
        bool operator==(const TextureKey&) const = default;
    };
    const std::vector<TextLine>& cachedLayout(float width) const;
    void refreshTextId();
    // The label's face at a pixel size, kept while the face name and size stay the same.
    struct FaceSlot {
        std::uint64_t font = 0;
        int pixelSize = 0;
        std::shared_ptr<Font> face;
    };
    Font* face(FaceSlot& slot, int pixelSize) const;
    mutable FaceSlot _layoutFace, _drawFace;

    static inline TextIdResolver s_resolver;
    static inline unsigned s_textGeneration = 1;
    unsigned _idGeneration = 0;  // the table generation the label last took its id's text from
    std::string _idText;         // that text, to tell it from a text code put on the label
    float unitsPerRefPixel(int& refPixels) const;

    mutable LayoutCache _layouts[2];  // the unwrapped lines and those at the last width asked
    // The last preferred size and what it was worked out from (the layout asks every frame).
    struct SizeKey {
        std::uint64_t text = 0, font = 0;
        float fontSize = 0, lineSpacing = 0, width = -1;
        bool wrap = false;
        bool operator==(const SizeKey&) const = default;
    };
    mutable SizeKey _sizeKey;
    mutable Vec2 _size;
    TextureKey _texKey;
    std::shared_ptr<Texture> _texture;
    int _texW = 0, _texH = 0;
    bool _reused = false;
};

}  // namespace eng
