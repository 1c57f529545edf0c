/*
 * Lets the engine start worker threads on desktop, without any check.
 */
#include "engine/platform/Threads.h"

namespace eng::platform {

bool canStartThreads() { return true; }

}  // namespace eng::platform
