#include "app/QuitFromMenu.h"

namespace app {
bool quitFromMenuAllowed() { return true; }
}  // namespace app
