#include "engine/platform/Speech.h"

namespace eng::platform {

// The page ships no speech synthesiser: self-voicing records what it would say and is silent.
bool speak(const std::string&, const std::string&, bool) { return false; }
long synthesize(const std::string&, const std::string&) { return 0; }

}  // namespace eng::platform
