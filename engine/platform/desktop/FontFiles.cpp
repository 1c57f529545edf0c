// Desktop: fontconfig picks the best installed face of the families that draws Chinese.
#include "engine/platform/FontFiles.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>

namespace eng::platform {
namespace {

// Characters every face of the game must draw: Simplified and Traditional palace words.
constexpr FcChar32 kMustDraw[] = {0x5BAB /*宫*/, 0x5BAE /*宮*/, 0x5BC6 /*密*/, 0x8BED /*语*/, 0x8A9E /*語*/};

bool drawsChinese(FcPattern* font) {
    FcCharSet* cs = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &cs) != FcResultMatch || !cs) return false;
    for (FcChar32 c : kMustDraw)
        if (!FcCharSetHasChar(cs, c)) return false;
    return true;
}

}  // namespace

// The best installed face for the families, in Simplified Chinese, that draws Chinese.
std::string findFontFile(const std::string&, const char* families) {
    if (!FcInit()) return {};
    const std::string query = std::string(families) + ":lang=zh-cn";
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
    if (!pat) return {};
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcFontSet* set = FcFontSort(nullptr, pat, FcFalse, nullptr, &result);
    std::string path;
    for (int i = 0; set && i < set->nfont && path.empty(); ++i) {
        FcPattern* f = set->fonts[i];
        FcChar8* file = nullptr;
        if (!drawsChinese(f) || FcPatternGetString(f, FC_FILE, 0, &file) != FcResultMatch || !file) continue;
        std::error_code ec;
        if (std::filesystem::is_regular_file(reinterpret_cast<const char*>(file), ec)) path = reinterpret_cast<const char*>(file);
    }
    if (set) FcFontSetDestroy(set);
    FcPatternDestroy(pat);
    return path;
}

}  // namespace eng::platform
