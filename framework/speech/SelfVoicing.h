#pragma once
// Self-voicing: with its switch on ("SelfVoicing" = "true" in the settings), the game reads
// aloud each new chat line, the replies offered and the button the keyboard focus is on, for
// players who cannot read the screen well. Both scripts are read with espeak-ng's Mandarin
// voice: it reads Traditional characters too, and Mandarin is what a Taiwanese player of the
// Traditional script speaks. It is the voice that reads latin as pinyin ("cmn-latn-pinyin"):
// the plain "cmn" voice spells the pinyin it makes of the characters as English ("ni three").
//
// Everything said is listed (the scenario runner prints and checks the list). In scenario runs
// the voice makes the sound without playing it, and the list keeps how many samples it made.
#include <string>
#include <vector>

namespace fw {

class SelfVoicing {
public:
    static constexpr const char* kKey = "SelfVoicing";
    static constexpr const char* kVoice = "cmn-latn-pinyin";

    struct Spoken {
        std::string text;
        long samples = -1;  // samples made when not played aloud; -1 when played (or no voice)
        bool voiced = false;  // the voice took the text
    };

    static bool enabled();
    static void setEnabled(bool on);
    // Says `text` when the switch is on: after what is being said, or at once, cutting it off,
    // when `interrupt` (a focus that moved on). Blank texts are not said.
    static void say(const std::string& text, bool interrupt = false);

    // What was said since the start (or the last clearSpoken).
    static const std::vector<Spoken>& spoken();
    static void clearSpoken();
    // False: make the sound without playing it (scenario runs).
    static inline bool playAloud = true;
};

}  // namespace fw
