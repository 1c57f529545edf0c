/*
 * Reads text aloud through espeak-ng, or synthesises it only to count the samples. Both entry
 * points go through ready(), which starts the library in the wanted mode and selects the voice,
 * before synth() hands over the text. The mode and the sample count outlive each call.
 */
#include "engine/platform/Speech.h"

#include <espeak-ng/speak_lib.h>

#include <cstring>

#include "engine/core/Log.h"

namespace eng::platform {
namespace {

// espeak-ng runs in one output mode per process: played aloud, or handed back to count.
enum class Mode { None, Playback, Synchronous, Failed };
// Failed is final: no later call tries to start again.
Mode g_mode = Mode::None;
long g_samples = 0;

// One text can arrive in several chunks, so counts add up; returning 0 lets synthesis go on.
int countSamples(short*, int count, espeak_EVENT*) {
    g_samples += count;
    return 0;
}

bool ready(Mode want, const std::string& voice) {
    if (g_mode == Mode::Failed) return false;
    if (g_mode != want) {
        // The output mode is fixed at initialisation, so switching needs a restart.
        if (g_mode != Mode::None) espeak_Terminate();
        const auto out = want == Mode::Playback ? AUDIO_OUTPUT_PLAYBACK : AUDIO_OUTPUT_SYNCHRONOUS;
        if (espeak_Initialize(out, 0, nullptr, espeakINITIALIZE_DONT_EXIT) < 0) {
            Log::warning("Speech: espeak-ng did not start; self-voicing stays silent");
            g_mode = Mode::Failed;
            return false;
        }
        espeak_SetSynthCallback(countSamples);
        g_mode = want;
    }
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
        Log::warning("Speech: no espeak-ng voice \"" + voice + "\"");
        return false;
    }
    return true;
}

bool synth(const std::string& text) {
    // The size includes the terminating zero: "abc" passes 4.
    return espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr) == EE_OK;
}

}  // namespace

bool speak(const std::string& text, const std::string& voice, bool interrupt) {
    if (text.empty() || !ready(Mode::Playback, voice)) return false;
    if (interrupt) espeak_Cancel();
    return synth(text);
}

long synthesize(const std::string& text, const std::string& voice) {
    if (text.empty() || !ready(Mode::Synchronous, voice)) return 0;
    g_samples = 0;
    if (!synth(text)) return 0;
    espeak_Synchronize();
    return g_samples;
}

}  // namespace eng::platform
