/*
 * Reports characters that a loaded face has no glyph for. The constructor opens the faces once;
 * checkJsonFile then walks a document and passes its strings to checkText, which decodes them and
 * asks the open faces about each new character. When a Traditional conversion is wanted, that
 * document is walked in step with the source, so both scripts are reported under the same place.
 * Problems go to the caller's report function, including files and faces that fail to open.
 */
#include "tools/palace-lint/FontCoverage.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <unistd.h>

namespace lint {
namespace {

// Decodes UTF-8; a malformed byte comes out as U+FFFD, which no face is asked for.
std::vector<char32_t> codePoints(const std::string& s) {
    // The lead byte gives the length and the top bits, and later bytes add six bits each. E4 BD
    // A0: E4 means three bytes and leaves 4, BD makes it 13D, A0 makes it U+4F60.
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A stray byte or a sequence cut off by the end of the text costs one byte only, so
        // decoding picks up again at the next one.
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

// The reverse of codePoints for one character, so that a report can show the character itself.
std::string utf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) s += static_cast<char>(cp);
    else if (cp < 0x800) s += {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
    else if (cp < 0x10000)
        s += {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F))};
    else
        s += {static_cast<char>(0xF0 | (cp >> 18)), static_cast<char>(0x80 | ((cp >> 12) & 0x3F)),
              static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F))};
    return s;
}

// Pads to at least four digits: U+0041, but U+1F600.
std::string hex(char32_t cp) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
    return buf;
}

// Line breaks and tabs are laid out, not drawn; the bad-byte mark is reported by the file's reader.
bool drawn(char32_t cp) { return cp >= 0x20 && cp != 0x7F && cp != 0xFFFD; }

}  // namespace

// Defined here rather than in the header, so that users of the class need not include SDL_ttf.
struct FontCoverage::Faces {
    struct Face {
        std::string name;
        TTF_Font* font;
    };
    std::vector<Face> open;
    bool ttfStarted = false;

    // Fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last, and only if
    // TTF_Init succeeded.
    ~Faces() {
        for (auto& f : open) TTF_CloseFont(f.font);
        if (ttfStarted) TTF_Quit();
    }
};

FontCoverage::FontCoverage(const std::vector<std::string>& fontFiles, Report report)
    : _faces(std::make_unique<Faces>()), _report(std::move(report)) {
    // On failure no face is opened, so later text checks have nothing to ask and report nothing
    // beyond this one message.
    _faces->ttfStarted = TTF_Init() == 0;
    if (!_faces->ttfStarted) {
        _report("fonts", "SDL_ttf", std::string("cannot start: ") + TTF_GetError());
        return;
    }
    for (const auto& file : fontFiles) {
        const std::string name = std::filesystem::path(file).filename().string();
        if (TTF_Font* f = TTF_OpenFontIndex(file.c_str(), 16, 0)) _faces->open.push_back({name, f});
        else _report(name, "font", std::string("cannot be opened: ") + TTF_GetError());
    }
}

// Must stand where Faces is complete, because destroying the unique_ptr deletes it.
FontCoverage::~FontCoverage() = default;

void FontCoverage::checkText(const std::string& file, const std::string& place, const std::string& text,
                             const std::string& alreadyChecked) {
    std::set<char32_t> seen;
    for (char32_t cp : codePoints(alreadyChecked)) seen.insert(cp);
    for (char32_t cp : codePoints(text)) {
        // A character is looked up once per text, however often it occurs; those of alreadyChecked
        // were put in the set beforehand and are passed over here.
        if (!drawn(cp) || !seen.insert(cp).second) continue;
        std::string lacking;
        // One face without the glyph is enough for a report, even if another has it; the faces
        // lacking it are gathered into a single message.
        for (const auto& f : _faces->open)
            if (!TTF_GlyphIsProvided32(f.font, static_cast<Uint32>(cp))) lacking += (lacking.empty() ? "" : ", ") + f.name;
        if (!lacking.empty()) _report(file, place, "uses " + utf8(cp) + " (" + hex(cp) + "), which the font lacks: " + lacking);
    }
}

namespace {

// Gives a discarded value, not an exception, for a file that cannot be opened or parsed; callers
// test is_discarded().
nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
}

// The Traditional file the build makes: OpenCC's command on the whole file, with the build's
// configuration. Discarded when OpenCC cannot run.
nlohmann::json traditionalOf(const std::string& path, const std::string& config) {
    const std::string out = (std::filesystem::temp_directory_path() / ("palace-lint-" + std::to_string(::getpid()) + ".json")).string();
    const std::string cmd = "opencc -c '" + config + "' -i '" + path + "' -o '" + out + "' 2>/dev/null";
    // The output is read only when the command exits with 0, so a failed conversion is never taken
    // for a document.
    nlohmann::json doc = std::system(cmd.c_str()) == 0 ? readJson(out) : nlohmann::json(nlohmann::json::value_t::discarded);
    std::error_code ec;
    // The error code overload keeps a file that was never written from raising an exception.
    std::filesystem::remove(out, ec);
    return doc;
}

}  // namespace

void FontCoverage::checkJsonFile(const std::string& path, const std::string& traditionalConfig) {
    const std::string file = std::filesystem::path(path).filename().string();
    const nlohmann::json doc = readJson(path);
    if (doc.is_discarded()) {
        _report(file, "file", "cannot be read as JSON for the font check");
        return;
    }
    // Starts as null, which is not discarded; that is why the walk below also asks whether a
    // configuration was given. After a failed conversion the source is still checked alone.
    nlohmann::json traditional;
    if (!traditionalConfig.empty()) {
        traditional = traditionalOf(path, traditionalConfig);
        if (traditional.is_discarded()) _report(file, "file", "OpenCC (opencc -c " + traditionalConfig + ") cannot convert it for the font check");
    }
    // Walks the source and, beside it, the same place of the Traditional file.
    std::function<void(const nlohmann::json&, const nlohmann::json*, const std::string&)> walk =
        [&](const nlohmann::json& v, const nlohmann::json* t, const std::string& at) {
            if (v.is_string()) {
                const auto& s = v.get_ref<const std::string&>();
                checkText(file, at, s);
                // For 你说 and 你說 only 說 is looked up in this second pass.
                if (t && t->is_string() && t->get_ref<const std::string&>() != s)
                    checkText(file, at + " (Traditional)", t->get_ref<const std::string&>(), s);
            } else if (v.is_array()) {
                // Where the two documents differ in shape the partner becomes nullptr, and from
                // there down only the source is checked.
                for (std::size_t i = 0; i < v.size(); ++i)
                    walk(v[i], t && t->is_array() && i < t->size() ? &(*t)[i] : nullptr, at + "[" + std::to_string(i) + "]");
            } else if (v.is_object()) {
                // Places grow with the descent: "a", then "a[2]", then "a[2].b". Keys serve only
                // to name the place; their own characters are not checked.
                for (const auto& [key, value] : v.items())
                    walk(value, t && t->is_object() && t->contains(key) ? &(*t)[key] : nullptr, at.empty() ? key : at + "." + key);
            }
        };
    walk(doc, !traditionalConfig.empty() && !traditional.is_discarded() ? &traditional : nullptr, "");
}

}  // namespace lint
