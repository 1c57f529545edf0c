#include "app/commands/LayoutCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "app/ScenarioRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/Text.h"

namespace app {
namespace {
using OJson = nlohmann::ordered_json;

// Paths below the UI root, as `tap` takes them.
std::string pathBelowRoot(const eng::Node* n) {
    std::string path;
    // Each step up puts the parent's name in front, and the node without a parent ends the loop
    // unnamed: for C under B under a top node A, the path grows from "C" to "B/C".
    for (; n && n->parent(); n = n->parent()) path = path.empty() ? n->name() : n->name() + "/" + path;
    return path;
}

float rounded(float v) { return std::round(v * 10) / 10; }
// A design measure as a player reads it: 646, 12.5.
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", rounded(v));
    return buf;
}

std::string oneDecimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// Adds the node's row before those of its children, and hidden nodes get rows too. "text" and
// "image" are there only when the node has that component; an empty "image" means an Image without
// a sprite.
void addNode(const eng::Node* n, OJson& out) {
    OJson row = OJson::object();
    row["path"] = pathBelowRoot(n);
    row["active"] = n->activeInHierarchy();
    const eng::Rect r = eng::worldBounds(n);
    row["rect"] = {rounded(r.x), rounded(r.y), rounded(r.w), rounded(r.h)};
    if (auto* t = n->getComponent<eng::Text>()) row["text"] = t->text;
    if (auto* img = n->getComponent<eng::Image>()) row["image"] = img->sprite ? img->sprite->address : std::string();
    out.push_back(std::move(row));
    for (int i = 0; i < n->childCount(); ++i) addNode(n->child(i), out);
}

std::string joined(const std::vector<std::string>& parts) {
    std::string all;
    for (const auto& p : parts) all += (all.empty() ? "" : "; ") + p;
    return all;
}

// The two nodes a relation names, both shown.
std::string twoNodes(const std::vector<std::string>& a, eng::Node*& n, eng::Node*& o) {
    eng::Node* root = gameUiRoot();
    for (int i = 0; i < 2; ++i) {
        eng::Node* found = root ? ScenarioRunner::findPath(root, a[static_cast<size_t>(i)]) : nullptr;
        if (!found || found == root) return "expected a node at \"" + a[static_cast<size_t>(i)] + "\", got none";
        if (!found->activeInHierarchy()) return "expected \"" + a[static_cast<size_t>(i)] + "\" to be active, got inactive";
        (i == 0 ? n : o) = found;
    }
    return "";
}

// The screen in design units of the UI root.
eng::Rect screenRect() {
    const eng::Vec2 lo = eng::Input::screenToDesign({0, eng::Screen::size.y});
    const eng::Vec2 hi = eng::Input::screenToDesign({eng::Screen::size.x, 0});
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Relative luminance of an sRGB colour (0..1 channels), as the contrast ratio defines it.
float luminance(float r, float g, float b) {
    auto lin = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(r) + 0.7152f * lin(g) + 0.0722f * lin(b);
}

float contrast(float l1, float l2) { return (std::max(l1, l2) + 0.05f) / (std::min(l1, l2) + 0.05f); }

// The contrast of a label's colour against what is drawn under its box without it: the
// ratio that nine tenths of the box's pixels on the screen reach. 0 when nothing could be read.
float labelContrast(eng::Text* label) {
    // Headless runs draw no frames of their own: a software frame of the screen's size then.
    std::unique_ptr<eng::RenderBackend> own;
    eng::RenderBackend* r = eng::RenderBackend::installed();
    if (!r) {
        own = eng::RenderBackend::createHeadless(static_cast<int>(eng::Screen::size.x), static_cast<int>(eng::Screen::size.y));
        r = own.get();
    }
    if (!r || !label) return 0;
    const bool was = label->enabled();
    label->setEnabled(false);
    r->drawFrame();
    const eng::Pixels px = r->readPixels();
    label->setEnabled(was);
    const eng::Rect box = eng::worldBounds(label->node());
    const eng::Vec2 a = eng::Input::designToScreen({box.x, box.yMax()}), b = eng::Input::designToScreen({box.xMax(), box.y});
    const float sx = px.width / eng::Screen::size.x, sy = px.height / eng::Screen::size.y;
    const int x0 = std::max(0, static_cast<int>(a.x * sx)), x1 = std::min(px.width, static_cast<int>(b.x * sx));
    const int y0 = std::max(0, static_cast<int>(a.y * sy)), y1 = std::min(px.height, static_cast<int>(b.y * sy));
    const float text = luminance(label->color.r, label->color.g, label->color.b);
    std::vector<float> ratios;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = &px.rgba[(static_cast<std::size_t>(y) * px.width + x) * 4];
            ratios.push_back(contrast(text, luminance(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f)));
        }
    if (ratios.empty()) return 0;
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 10, ratios.end());
    return ratios[ratios.size() / 10];
}

}  // namespace

void addLayoutCommands(ScenarioRunner& runner) {
    runner.addCommand("expect-layout", [](auto&, auto&) -> std::string {
        std::vector<std::string> faults;
        for (const eng::LayoutFault& f : eng::checkLayout()) faults.push_back(f.message);
        if (faults.empty()) return "";
        return "expect-layout: expected every label inside its box and clear of the others, got " +
               std::to_string(faults.size()) + " fault(s): " + joined(faults);
    });
    // The same faults as log lines, without failing: for looking over a screen while fixing it.
    runner.addCommand("print-layout", [](auto&, auto&) -> std::string {
        for (const eng::LayoutFault& f : eng::checkLayout()) eng::Log::info("layout: " + f.message);
        return "";
    });
    runner.addCommand("expect-clear", [](auto& a, auto&) -> std::string {
        if (a.empty()) return "expected arguments PATH, got none";
        eng::Node* root = gameUiRoot();
        eng::Node* n = root ? ScenarioRunner::findPath(root, a[0]) : nullptr;
        if (!n || n == root) return "expected a node at \"" + a[0] + "\", got none";
        if (!n->activeInHierarchy()) return "expected \"" + a[0] + "\" to be active, got inactive";
        const auto over = eng::drawnOver(n);
        if (over.empty()) return "";
        return "expected nothing drawn over \"" + a[0] + "\", got " + joined(over);
    });
    // Two things a player sees as one column (the side tiles of the home page): their centres
    // share an x, within a design unit.
    runner.addCommand("expect-column", [](auto& a, auto&) -> std::string {
        if (a.size() != 2) return "expected arguments PATH OTHER, got " + std::to_string(a.size()) + " argument(s)";
        eng::Node *n = nullptr, *o = nullptr;
        if (auto e = twoNodes(a, n, o); !e.empty()) return e;
        const eng::Rect rn = eng::worldBounds(n), ro = eng::worldBounds(o);
        const float cn = rn.x + rn.w / 2, co = ro.x + ro.w / 2;
        if (std::fabs(cn - co) <= 1) return "";
        return "expected \"" + a[0] + "\" in the column of \"" + a[1] + "\" (centre x " + num(co) +
               "), got centre x " + num(cn);
    });
    // A part that belongs to another (a close button to its dialog) lies within its extent: with
    // x or y, along that axis only (a button above a box, inside its width).
    runner.addCommand("expect-inside", [](auto& a, auto&) -> std::string {
        if (a.size() != 2 && !(a.size() == 3 && (a[2] == "x" || a[2] == "y")))
            return "expected arguments PATH OTHER [x|y], got " + std::to_string(a.size()) + " argument(s)";
        eng::Node *n = nullptr, *o = nullptr;
        if (auto e = twoNodes(a, n, o); !e.empty()) return e;
        const eng::Rect rn = eng::worldBounds(n), ro = eng::worldBounds(o);
        const bool alongX = a.size() == 2 || a[2] == "x", alongY = a.size() == 2 || a[2] == "y";
        const bool inX = rn.x >= ro.x - 1 && rn.xMax() <= ro.xMax() + 1, inY = rn.y >= ro.y - 1 && rn.yMax() <= ro.yMax() + 1;
        if ((!alongX || inX) && (!alongY || inY)) return "";
        auto span = [](const eng::Rect& r) {
            return "[" + num(r.x) + ", " + num(r.y) + ", " +
                   num(r.w) + ", " + num(r.h) + "]";
        };
        return "expected \"" + a[0] + "\" inside \"" + a[1] + "\" " + span(ro) + (a.size() == 3 ? " along " + a[2] : "") +
               ", got " + span(rn);
    });
    // The picture a node shows (its sprite's address, "" for a plain rectangle): art a player
    // would see as unfinished, such as a white square for a knob, is caught by name.
    runner.addCommand("expect-picture", [](auto& a, auto&) -> std::string {
        if (a.size() < 2) return "expected arguments PATH PICTURE, got " + std::to_string(a.size()) + " argument(s)";
        eng::Node* root = gameUiRoot();
        eng::Node* n = root ? ScenarioRunner::findPath(root, a[0]) : nullptr;
        auto* img = n && n != root ? n->getComponent<eng::Image>() : nullptr;
        if (!img) return "expected a picture at \"" + a[0] + "\", got none";
        const std::string got = img->sprite ? img->sprite->address : std::string();
        if (got.size() >= a[1].size() && got.compare(got.size() - a[1].size(), a[1].size(), a[1]) == 0) return "";
        return "expected \"" + a[0] + "\" to show " + a[1] + ", got " + (got.empty() ? std::string("a plain rectangle") : got);
    });
    // Whether a node lies wholly on the screen (a thing to drag or read cut by the screen's edge).
    runner.addCommand("expect-on-screen", [](auto& a, auto&) -> std::string {
        if (a.empty()) return "expected arguments PATH, got none";
        eng::Node* root = gameUiRoot();
        eng::Node* n = root ? ScenarioRunner::findPath(root, a[0]) : nullptr;
        if (!n || n == root) return "expected a node at \"" + a[0] + "\", got none";
        const eng::Rect r = eng::worldBounds(n), s = screenRect();
        constexpr float kSlack = 0.5f;
        if (r.x >= s.x - kSlack && r.y >= s.y - kSlack && r.xMax() <= s.xMax() + kSlack && r.yMax() <= s.yMax() + kSlack) return "";
        auto span = [](float lo, float hi) { return oneDecimal(lo) + ".." + oneDecimal(hi); };
        return "expected \"" + a[0] + "\" on the screen (x " + span(s.x, s.xMax()) + ", y " + span(s.y, s.yMax()) + "), got x " +
               span(r.x, r.xMax()) + ", y " + span(r.y, r.yMax());
    });
    // A label readable over what is drawn under it: `expect-contrast PATH MIN` (4.5 for text).
    runner.addCommand("expect-contrast", [](auto& a, auto&) -> std::string {
        if (a.size() < 2) return "expected arguments PATH MIN, got " + std::to_string(a.size()) + " argument(s)";
        eng::Node* root = gameUiRoot();
        eng::Node* n = root ? ScenarioRunner::findPath(root, a[0]) : nullptr;
        auto* label = n && n != root ? n->getComponent<eng::Text>() : nullptr;
        if (!label) return "expected a label at \"" + a[0] + "\", got none";
        const float min = std::stof(a[1]);
        const float got = labelContrast(label);
        if (got >= min) return "";
        return "expected \"" + a[0] + "\" to stand out at least " + a[1] + ":1 from what is under it, got " +
               oneDecimal(got) + ":1";
    });
    runner.addDumpSection("nodes", [] {
        OJson out = OJson::array();
        if (eng::Node* root = gameUiRoot())
            for (int i = 0; i < root->childCount(); ++i) addNode(root->child(i), out);
        return out;
    });
}

}  // namespace app
