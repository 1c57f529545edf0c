/*
 * Turns two stored step numbers into the global factors that typing and labels use, and sets what
 * focus does with sliders and reads aloud. The setters store a step before applying it, because
 * apply() reads the steps back from the store.
 */
#include "game/ui/common/ReadingSettings.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/input/Focus.h"
#include "engine/ui/Text.h"
#include "framework/records/CacheUtils.h"
#include "framework/speech/SelfVoicing.h"
#include "framework/widgets/Slider.h"
#include "game/ui/common/TypewriterEffect.h"

namespace prefs {
namespace {

// The range check keeps the table lookups in apply() in bounds: of 5 steps, a stored 7 or -1 gives
// the fallback, while 4 is kept.
int stored(const char* key, int steps, int fallback) {
    const int v = fw::CacheUtils::getDataInt(key);
    return v >= 0 && v < steps ? v : fallback;
}

void apply() {
    TypewriterEffect::speedFactor = kSpeedFactors[textSpeed()];
    eng::Text::sizeFactor = kSizeFactors[textSize()];
}

// What a button says: its labels in reading order (a button of icons only says nothing).
std::string labelOf(eng::Node* n) {
    std::string out;
    if (!n->activeInHierarchy()) return out;
    if (auto* t = n->getComponent<eng::Text>(); t && !t->text.empty()) out = t->text;
    for (int i = 0; i < n->childCount(); ++i) {
        const std::string part = labelOf(n->child(i));
        if (!part.empty()) out += (out.empty() ? "" : "，") + part;
    }
    return out;
}

}  // namespace

int textSpeed() { return stored(kTextSpeedKey, kSpeedSteps, kDefaultSpeed); }
int textSize() { return stored(kTextSizeKey, kSizeSteps, kDefaultSize); }

void setTextSpeed(int step) {
    fw::CacheUtils::saveData(kTextSpeedKey, std::clamp(step, 0, kSpeedSteps - 1));
    apply();
}

void setTextSize(int step) {
    fw::CacheUtils::saveData(kTextSizeKey, std::clamp(step, 0, kSizeSteps - 1));
    apply();
}

void install() {
    apply();
    eng::Focus::clear();
    eng::Focus::adjust = [](eng::Node* n, int step) {
        auto* s = n ? n->getComponent<fw::Slider>() : nullptr;
        if (!s) return false;
        // Step 0 moves nothing and only asks whether the node has a slider.
        if (step != 0) s->stepBy(step);
        return true;
    };
    // A control without words of its own (a switch, a slider) says its row: "音乐音量，80%".
    eng::Focus::onFocusChanged = [](eng::Node* n) {
        std::string said = labelOf(n);
        eng::Node* row = n->parent();
        // Climbs at most two ancestors and stops at the first with words, which keeps the spoken
        // text close to the control.
        for (int up = 0; said.empty() && row && up < 2; ++up, row = row->parent()) said = labelOf(row);
        fw::SelfVoicing::say(said, true);
    };
}

}  // namespace prefs
