#pragma once
// A voice that reads text aloud (the game's self-voicing). The desktop speaks with espeak-ng;
// the browser build has no voice and says so by returning false and 0.
#include <string>

namespace eng::platform {

// Starts reading `text` (UTF-8) in an espeak-ng voice ("cmn-latn-pinyin": Mandarin), after what is being
// read, or cutting it off when `interrupt`. False when there is no voice to speak with.
bool speak(const std::string& text, const std::string& voice, bool interrupt);
// Makes the sound of `text` without playing it (scenario runs): the number of samples made,
// 0 when there is no voice.
long synthesize(const std::string& text, const std::string& voice);

}  // namespace eng::platform
