// Web: the browser's audio prints nothing to a terminal.
#include "app/SoundLibraryNoise.h"

namespace app {

void quietSoundLibrary() {}

}  // namespace app
