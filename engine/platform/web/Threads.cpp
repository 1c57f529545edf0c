// Web: the page is built without threads (they would need cross-origin isolation headers that a
// plain static server does not send).
#include "engine/platform/Threads.h"

namespace eng::platform {

bool canStartThreads() { return false; }

}  // namespace eng::platform
