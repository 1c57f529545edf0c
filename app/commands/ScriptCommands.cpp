/*
 * Gives scenarios two commands that work on the live node tree: one picks an entry of an open
 * dropdown with pointer events, the other checks that the visible Chinese labels are in one
 * script. The check opens a pair of converters, one into the wanted script and one out of it,
 * walks down from the world's roots and gathers the labels that fail both conversion tests. Both
 * commands answer with a string, empty for success and a message otherwise.
 */
#include "app/commands/ScriptCommands.h"

#include <charconv>
#include <functional>

#include "app/RunnerHost.h"
#include "app/ScenarioRunner.h"
#include "app/platform/TextConverter.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace app {

// Defined here so that the header needs no converter include. impl is not null in practice,
// because openConverter builds a Converter only after the open succeeded.
struct ScriptCheck::Converter {
    std::unique_ptr<platform::TextConverter> impl;
    std::string convert(const std::string& text) const { return impl->convert(text); }
};

namespace {

std::unique_ptr<ScriptCheck::Converter> openConverter(const char* config, std::string& error) {
    auto impl = platform::openTextConverter(config, error);
    if (!impl) return nullptr;
    auto c = std::make_unique<ScriptCheck::Converter>();
    c->impl = std::move(impl);
    return c;
}

// Whether the text holds a Han character (the only ones a conversion changes).
bool hasHan(const std::string& s) {
    // Looks at bytes, not decoded characters. Continuation bytes lie in 0x80 to 0xBF, so they
    // cannot pass for a lead byte: 里 (E9 87 8C) matches at its first byte, é (C3 A9) not at all.
    // Kana also starts with E3 and so counts.
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0xE3 && c <= 0xE9) return true;  // lead bytes of U+3000..U+9FFF: CJK marks and ideographs
        if (c == 0xF0 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0xA0) return true;  // planes 2-3
    }
    return false;
}

}  // namespace

ScriptCheck::ScriptCheck(std::unique_ptr<Converter> to, std::unique_ptr<Converter> from)
    : _to(std::move(to)), _from(std::move(from)) {}
// Defaulted here, where Converter is complete; unique_ptr cannot delete it from the header's
// forward declaration alone.
ScriptCheck::~ScriptCheck() = default;

std::unique_ptr<ScriptCheck> ScriptCheck::open(const std::string& script, std::string& error) {
    const char* toTraditional = PALACE_TRADITIONAL_CONFIG;  // the configuration the build converts the data with
    const char* toSimplified = "t2s.json";
    if (script != "zh-TW" && script != "zh-CN") {
        error = "expected zh-TW or zh-CN, got \"" + script + "\"";
        return nullptr;
    }
    // zh-TW converts with the build's configuration and back with t2s.json; zh-CN uses the same
    // pair swapped.
    const bool traditional = script == "zh-TW";
    auto to = openConverter(traditional ? toTraditional : toSimplified, error);
    if (!to) return nullptr;
    auto from = openConverter(traditional ? toSimplified : toTraditional, error);
    if (!from) return nullptr;
    return std::unique_ptr<ScriptCheck>(new ScriptCheck(std::move(to), std::move(from)));
}

bool ScriptCheck::accepts(const std::string& text, std::string& converted) const {
    // Filled even when the text is accepted, so it marks a fault only together with a false
    // result.
    converted = _to->convert(text);
    if (converted == text) return true;
    return _to->convert(_from->convert(text)) == text;
}

std::vector<ScriptCheck::Fault> ScriptCheck::faults(const std::vector<eng::Node*>& roots, int& checked) const {
    std::vector<Fault> out;
    checked = 0;
    std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
        // Returning here drops the whole subtree, so labels under a hidden node or one about to be
        // destroyed are neither checked nor counted.
        if (!n->activeInHierarchy() || n->destroyRequested()) return;
        for (auto& c : n->components()) {
            auto* label = dynamic_cast<eng::Text*>(c.get());
            if (!label || !label->enabled() || !hasHan(label->text)) continue;
            ++checked;
            std::string converted;
            if (!accepts(label->text, converted)) out.push_back({n->path(), label->text, converted});
        }
        for (int i = 0; i < n->childCount(); ++i) walk(n->child(i));
    };
    for (eng::Node* r : roots) walk(r);
    return out;
}

void addScriptCommands(ScenarioRunner& runner, RunnerHost& host) {
    runner.addCommand("pick", [&host](auto& a, auto&) -> std::string {
        if (a.size() < 2) return "expected arguments PATH N, got " + std::to_string(a.size()) + " argument(s)";
        eng::Node* root = host.uiRoot();
        eng::Node* n = root ? root->find(a[0]) : nullptr;
        auto* dropdown = n && n != root ? n->getComponent<eng::Dropdown>() : nullptr;
        if (!dropdown) return "expected a dropdown at \"" + a[0] + "\", got none";
        eng::Node* list = dropdown->list();
        if (!list) return "expected the list of \"" + a[0] + "\" open (tap it first), got it closed";
        int index = -1;
        auto [p, ec] = std::from_chars(a[1].data(), a[1].data() + a[1].size(), index);
        // The whole argument must be the number: "2x" stops at the x and is refused, and so is 3
        // when the list has three children, whose last index is 2.
        if (ec != std::errc() || p != a[1].data() + a[1].size() || index < 0 || index >= list->childCount())
            return "expected an entry from 0 to " + std::to_string(list->childCount() - 1) + ", got \"" + a[1] + "\"";
        eng::Node* item = list->child(index);
        const eng::Rect r = item->localRect();
        const eng::Vec2 at = item->localToWorld().apply({r.x + r.w / 2, r.y + r.h / 2});
        // The hit may be the entry itself or a node inside it. An entry that is covered at its
        // centre fails here, before a press could land on something else.
        eng::Node* hit = host.hitTest(at);
        if (!hit || (hit != item && !item->isAncestorOf(hit)))
            return "expected entry " + a[1] + " to be the topmost hit at its centre, got " + (hit ? hit->path() : std::string("nothing"));
        host.pointerDown(at);
        // A frame runs between press and release, so the two do not fall into the same frame, and
        // another follows before the command returns.
        host.frames(1);
        host.pointerUp(at);
        host.frames(1);
        return "";
    });
    runner.addCommand("expect-script", [](auto& a, auto&) -> std::string {
        if (a.empty()) return "expected arguments zh-TW|zh-CN, got none";
        std::string error;
        auto check = ScriptCheck::open(a[0], error);
        if (!check) return "expect-script: " + error;
        std::vector<eng::Node*> roots;
        for (auto& r : eng::World::get().roots()) roots.push_back(r.get());
        int checked = 0;
        const auto faults = check->faults(roots, checked);
        // A frame without a single Chinese label is not a screen of the game: say so.
        if (checked == 0) return "expect-script " + a[0] + ": expected visible Chinese labels, got none";
        if (faults.empty()) return "";
        std::string all;
        for (const auto& f : faults)
            all += (all.empty() ? "" : "; ") + f.path + " \"" + f.text + "\" (" + a[0] + ": \"" + f.converted + "\")";
        return "expect-script " + a[0] + ": expected every label in that script, got " + std::to_string(faults.size()) +
               " of " + std::to_string(checked) + " wrong: " + all;
    });
}

}  // namespace app
