#pragma once
// A font face at one pixel size, over SDL_ttf. Faces are named: "sans" (shipped choice WenQuanYi
// Micro Hei, Debian's fonts-wqy-microhei) and "kai" (AR PL UKai, fonts-arphic-ukai); without them
// fontconfig picks an installed face that draws Chinese (Noto CJK, other AR PL faces, ...). Any
// other name is taken as the path of a font file. Only the main thread uses fonts.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Pixels.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Font {
public:
    static constexpr const char* kInstallHint = "install a Chinese font: sudo apt-get install fonts-wqy-microhei fonts-arphic-ukai";

    // The face at that size, opened on first use and shared; null when the face is missing
    // (logged once per name).
    static std::shared_ptr<Font> get(const std::string& name, int pixelSize);
    // File of a named face: the Debian path, else what fontconfig finds; empty when missing.
    static std::string resolvePath(const std::string& name);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int pixelSize() const { return _pixelSize; }
    int lineSkip() const { return _lineSkip; }  // baseline to baseline
    int height() const { return _height; }      // ascent + descent
    // Horizontal advance of one character in pixels (cached).
    float advance(char32_t c);
    // Width of a run of text in pixels, as SDL_ttf lays it out.
    int textWidth(const std::string& utf8);
    // One line of text in white with its coverage in alpha; false (and empty pixels) on error
    // or for empty text.
    bool renderLine(const std::string& utf8, Pixels& out);

private:
    Font(TTF_Font* f, int pixelSize);
    TTF_Font* _font;
    int _pixelSize, _lineSkip, _height;
    std::unordered_map<char32_t, float> _advances;
};

}  // namespace eng
