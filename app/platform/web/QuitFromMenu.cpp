#include "app/QuitFromMenu.h"

namespace app {
bool quitFromMenuAllowed() { return false; }
}  // namespace app
