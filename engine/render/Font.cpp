/*
 * Turns a face name and a pixel size into an open SDL_ttf font, then measures and rasterises text
 * with it. A request passes through the cache in Font::get, then resolvePath, which asks
 * fontconfig for the named faces and takes other names as file paths, and only then opens the
 * file. The open faces, the found paths and the names already reported are static containers
 * without a lock. Each Font keeps its own table of character advances, while renderLine hands back
 * tightly packed RGBA.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace eng {
namespace {

// The families fontconfig is asked for, best first: the shipped choices (Debian's
// fonts-wqy-microhei and fonts-arphic-ukai) lead, then what other systems carry.
struct Named { const char* name; const char* families; };
// Names are compared exactly by resolvePath; one that equals no row here is tried as a file path.
const Named kFaces[] = {
    {"sans", "WenQuanYi Micro Hei,WenQuanYi Zen Hei,Noto Sans CJK SC,Source Han Sans SC,Droid Sans Fallback,sans-serif"},
    {"kai", "AR PL UKai CN,AR PL KaitiM GB,Kaiti SC,KaiTi,AR PL UMing CN,Noto Serif CJK SC,Noto Sans CJK SC,WenQuanYi Micro Hei,serif"},
};

// Keeps the number of open faces bounded when the window is resized through many scales.
constexpr size_t kMaxOpenFaces = 48;

// Keyed by the name as asked, not by the resolved file, so one file asked for under two names is
// opened twice.
std::map<std::pair<std::string, int>, std::shared_ptr<Font>>& cache() {
    static std::map<std::pair<std::string, int>, std::shared_ptr<Font>> c;
    return c;
}

bool ensureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::error(std::string("Font: SDL_ttf failed to start: ") + TTF_GetError());
        return false;
    }
    return true;
}

// Characters every face of the game must draw: Simplified and Traditional palace words.
constexpr FcChar32 kMustDraw[] = {0x5BAB /*宫*/, 0x5BAE /*宮*/, 0x5BC6 /*密*/, 0x8BED /*语*/, 0x8A9E /*語*/};

// The character set belongs to the pattern, so it is not freed here. A face without one is
// refused.
bool drawsChinese(FcPattern* font) {
    FcCharSet* cs = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &cs) != FcResultMatch || !cs) return false;
    for (FcChar32 c : kMustDraw)
        if (!FcCharSetHasChar(cs, c)) return false;
    return true;
}

// The best installed face for the families, in Simplified Chinese, that draws Chinese.
std::string fontconfigMatch(const char* families) {
    if (!FcInit()) return {};
    const std::string query = std::string(families) + ":lang=zh-cn";
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
    if (!pat) return {};
    // The sort expects a pattern that already went through the configuration's rules and the
    // defaults, so both steps come first.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    // FcFalse keeps the list untrimmed: a face that adds no new characters over earlier ones still
    // gets its turn in the loop.
    FcFontSet* set = FcFontSort(nullptr, pat, FcFalse, nullptr, &result);
    std::string path;
    for (int i = 0; set && i < set->nfont && path.empty(); ++i) {
        FcPattern* f = set->fonts[i];
        FcChar8* file = nullptr;
        // `file` points into the pattern, so the path is copied out before the set is destroyed
        // below.
        if (!drawsChinese(f) || FcPatternGetString(f, FC_FILE, 0, &file) != FcResultMatch || !file) continue;
        std::error_code ec;
        if (std::filesystem::is_regular_file(reinterpret_cast<const char*>(file), ec)) path = reinterpret_cast<const char*>(file);
    }
    if (set) FcFontSetDestroy(set);
    FcPatternDestroy(pat);
    return path;
}

}  // namespace

std::string Font::resolvePath(const std::string& name) {
    for (const auto& f : kFaces) {
        if (name != f.name) continue;
        // Asked once per face: a fontconfig sort takes milliseconds, and every size asks.
        static std::map<std::string, std::string> found;
        // An empty answer is remembered too, so a font installed while the game runs is not
        // noticed until the next start.
        auto it = found.find(name);
        if (it == found.end()) it = found.emplace(name, fontconfigMatch(f.families)).first;
        return it->second;
    }
    std::error_code ec;
    return std::filesystem::is_regular_file(name, ec) ? name : std::string();
}

std::shared_ptr<Font> Font::get(const std::string& name, int pixelSize) {
    // Clamped before the key is built, so sizes 0 and 1 share one entry and 5000 is kept as 2048.
    pixelSize = std::clamp(pixelSize, 1, 2048);
    auto& c = cache();
    const auto key = std::make_pair(name, pixelSize);
    if (auto it = c.find(key); it != c.end()) return it->second;
    if (!ensureTtf()) return nullptr;
    static std::set<std::string> reported;
    const std::string path = resolvePath(name);
    if (path.empty()) {
        if (reported.insert(name).second)
            Log::error("Font: face \"" + name + "\" not found (" + std::string(kInstallHint) + ")");
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
    if (!f) {
        if (reported.insert(name).second) Log::error("Font: cannot open " + path + ": " + TTF_GetError());
        return nullptr;
    }
    // Drops every entry at once. A Font still held elsewhere stays open through its shared
    // pointer, and asking for it again opens a second copy.
    if (c.size() >= kMaxOpenFaces) c.clear();
    auto font = std::shared_ptr<Font>(new Font(f, pixelSize));
    c[key] = font;
    return font;
}

Font::Font(TTF_Font* f, int pixelSize)
    : _font(f), _pixelSize(pixelSize), _lineSkip(TTF_FontLineSkip(f)), _height(TTF_FontHeight(f)) {}

// The cache is static and may be destroyed after SDL_ttf has shut down, when closing a face would
// reach into a library that is gone.
Font::~Font() {
    if (_font && TTF_WasInit()) TTF_CloseFont(_font);
}

float Font::advance(char32_t c) {
    if (auto it = _advances.find(c); it != _advances.end()) return it->second;
    int w = 0;
    // A tab counts as four spaces: with a 5 pixel space it advances 20.
    if (c == U'\t') {
        w = 4 * textWidth(" ");
    } else {
        // The character is measured alone, so a sum of advances can differ from textWidth of the
        // whole run, where kerning applies.
        const std::string s = utf8::encode(std::u32string_view(&c, 1));
        w = textWidth(s);
    }
    const float a = static_cast<float>(w);
    _advances.emplace(c, a);
    return a;
}

int Font::textWidth(const std::string& utf8) {
    if (utf8.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(_font, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

bool Font::renderLine(const std::string& utf8, Pixels& out) {
    // Emptied first, so each early return below leaves no old picture behind.
    out = {};
    if (utf8.empty()) return false;
    SDL_Surface* s = TTF_RenderUTF8_Blended(_font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be wider than width * 4, while Pixels has no
    // padding.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + static_cast<size_t>(y) * out.width * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(out.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace eng
