/*
 * Sends text to the platform voice while a stored switch is on, either aloud or as unplayed
 * samples, then logs it and adds it to one process-wide list.
 */
#include "framework/speech/SelfVoicing.h"

#include "engine/core/Log.h"
#include "engine/platform/Speech.h"
#include "framework/records/CacheUtils.h"

namespace fw {
namespace {

std::vector<SelfVoicing::Spoken>& said() {
    static std::vector<SelfVoicing::Spoken> list;
    return list;
}

bool blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

bool SelfVoicing::enabled() {
    // A missing value, or one other than exactly "true", reads as off.
    const auto v = CacheUtils::getData(kKey);
    return v && *v == "true";
}

void SelfVoicing::setEnabled(bool on) { CacheUtils::saveData(kKey, on ? "true" : "false"); }

void SelfVoicing::say(const std::string& text, bool interrupt) {
    if (blank(text) || !enabled()) return;
    Spoken s;
    s.text = text;
    if (playAloud) {
        s.voiced = eng::platform::speak(text, kVoice, interrupt);
    } else {
        s.samples = eng::platform::synthesize(text, kVoice);
        s.voiced = s.samples > 0;
    }
    eng::Log::info("Speech: " + text);
    // Listed even when the voice did not take the text; `voiced` is then false.
    said().push_back(std::move(s));
}

const std::vector<SelfVoicing::Spoken>& SelfVoicing::spoken() { return said(); }
void SelfVoicing::clearSpoken() { said().clear(); }

}  // namespace fw
