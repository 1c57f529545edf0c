#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/core/Utf8.h"

namespace eng {
namespace {

enum class UnitKind { Space, Word, Char };

struct Unit {
    size_t begin, end;  // code point range in the paragraph
    UnitKind kind;
    float width;
};

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == 0x3000; }

// Characters from the CJK blocks on (and the full-width forms) stand alone; everything before
// them groups into words.
bool standsAlone(char32_t c) { return c >= 0x2E80; }

bool fits(float w, float maxWidth) { return w <= maxWidth + 1e-3f + maxWidth * 1e-5f; }

std::vector<Unit> tokenize(const std::u32string& p, const TextLayout::Advance& advance) {
    std::vector<Unit> units;
    size_t i = 0;
    while (i < p.size()) {
        const char32_t c = p[i];
        if (isSpace(c)) {
            units.push_back({i, i + 1, UnitKind::Space, c == U'\r' ? 0.0f : advance(c)});
            ++i;
        } else if (standsAlone(c)) {
            units.push_back({i, i + 1, UnitKind::Char, advance(c)});
            ++i;
        } else {
            Unit u{i, i, UnitKind::Word, 0};
            while (u.end < p.size() && !isSpace(p[u.end]) && !standsAlone(p[u.end])) u.width += advance(p[u.end++]);
            if (u.end - u.begin == 1) u.kind = UnitKind::Char;
            units.push_back(u);
            i = u.end;
        }
    }
    return units;
}

void breakParagraph(const std::u32string& p, float maxWidth, const TextLayout::Advance& advance,
                    std::vector<TextLine>& out) {
    std::vector<Unit> units = tokenize(p, advance);
    if (units.empty()) {
        out.push_back({});
        return;
    }
    auto emit = [&](size_t from, size_t to) {
        // Blanks at the end of a wrapped line are dropped.
        while (to > from && units[to - 1].kind == UnitKind::Space && to < units.size()) --to;
        TextLine line;
        if (to > from) {
            line.text = utf8::encode(std::u32string_view(p).substr(units[from].begin, units[to - 1].end - units[from].begin));
            for (size_t k = from; k < to; ++k) line.width += units[k].width;
        }
        out.push_back(std::move(line));
    };
    const bool wraps = maxWidth > 0;
    size_t i = 0;
    bool firstLine = true;
    while (i < units.size()) {
        if (!firstLine)
            while (i < units.size() && units[i].kind == UnitKind::Space) ++i;
        if (i == units.size()) break;
        firstLine = false;
        const size_t start = i;
        size_t j = start;
        float w = 0;
        while (j < units.size()) {
            if (!wraps || units[j].kind == UnitKind::Space || fits(w + units[j].width, maxWidth)) {
                w += units[j].width;
                ++j;
                continue;
            }
            break;
        }
        if (j == units.size()) {
            emit(start, j);
            break;
        }
        if (j == start) {
            // One unit wider than the line: a long word is cut where it stops fitting, anything
            // else stands alone and overflows.
            Unit u = units[j];
            if (u.kind == UnitKind::Word) {
                size_t cut = u.begin;
                float cw = 0;
                while (cut < u.end) {
                    const float a = advance(p[cut]);
                    if (cut > u.begin && !fits(cw + a, maxWidth)) break;
                    cw += a;
                    ++cut;
                }
                // The cut piece must not start with closing punctuation ("fine." keeps its stop).
                while (cut < u.end && cut > u.begin + 1 && TextLayout::isClosingPunct(p[cut])) {
                    --cut;
                    cw -= advance(p[cut]);
                }
                if (cut < u.end) {
                    Unit head{u.begin, cut, UnitKind::Word, cw};
                    Unit tail{cut, u.end, UnitKind::Word, u.width - cw};
                    units[j] = head;
                    units.insert(units.begin() + static_cast<std::ptrdiff_t>(j) + 1, tail);
                }
            }
            emit(start, start + 1);
            i = start + 1;
            continue;
        }
        // Move the break back while the next line would start with closing punctuation or this
        // one would end with opening punctuation.
        // Blanks are dropped at a wrap, so the rules look past them.
        auto startsClosing = [&](size_t k) {
            while (k < units.size() && units[k].kind == UnitKind::Space) ++k;
            return k < units.size() && TextLayout::isClosingPunct(p[units[k].begin]);
        };
        auto endsOpening = [&](size_t k) {
            while (k > start && units[k].kind == UnitKind::Space) --k;
            return units[k].kind != UnitKind::Space && TextLayout::isOpeningPunct(p[units[k].end - 1]);
        };
        size_t k = j;
        while (k > start + 1 && (startsClosing(k) || endsOpening(k - 1))) --k;
        if (startsClosing(k) || endsOpening(k - 1)) {
            // Nothing can move down: let closing punctuation hang at the end instead.
            k = j;
            while (k < units.size() && startsClosing(k)) ++k;
        }
        // No character alone on the last line (with only its punctuation): one more comes down
        // with it, when this line keeps two and the last line still fits.
        auto restAlone = [&](size_t from) {
            int n = 0;
            float rw = 0;
            for (size_t q = from; q < units.size(); ++q) {
                rw += units[q].width;
                // A Latin word alone is fine; a lone character is what looks broken.
                if (units[q].kind != UnitKind::Space && !TextLayout::isClosingPunct(p[units[q].begin]))
                    n += units[q].kind == UnitKind::Char ? 1 : 2;
            }
            return std::pair<int, float>{n, rw};
        };
        if (restAlone(k).first == 1 && k >= start + 3) {
            size_t m = k - 1;
            while (m > start + 1 && (startsClosing(m) || endsOpening(m - 1))) --m;
            if (m >= start + 2 && !startsClosing(m) && !endsOpening(m - 1) && fits(restAlone(m).second, maxWidth)) k = m;
        }
        emit(start, k);
        i = k;
    }
}

}  // namespace

bool TextLayout::isClosingPunct(char32_t c) {
    static const std::u32string set = U"，。、；：？！）》」』”’…—】〉〕,.;:?!)]}";
    return set.find(c) != std::u32string::npos;
}

bool TextLayout::isOpeningPunct(char32_t c) {
    static const std::u32string set = U"（《「『“‘【〈〔([{";
    return set.find(c) != std::u32string::npos;
}

std::vector<TextLine> TextLayout::breakLines(std::string_view utf8, float maxWidth, const Advance& advance) {
    std::vector<TextLine> out;
    if (utf8.empty()) return out;
    const std::u32string all = utf8::decode(utf8);
    size_t from = 0;
    while (true) {
        const size_t nl = all.find(U'\n', from);
        const std::u32string para = all.substr(from, nl == std::u32string::npos ? std::u32string::npos : nl - from);
        breakParagraph(para, maxWidth, advance, out);
        if (nl == std::u32string::npos) break;
        from = nl + 1;
    }
    return out;
}

}  // namespace eng
