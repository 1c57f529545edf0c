// Desktop: the store's file is on the disk; SQLite's full sync already made the write durable.
#include "engine/platform/StoreDisk.h"

namespace eng::platform {

void storeWritten() {}

}  // namespace eng::platform
