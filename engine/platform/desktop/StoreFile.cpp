// Desktop: the store is settings.db in the data folder, a file the player copies herself.
#include "engine/platform/StoreFile.h"

namespace eng::platform {

bool storeFileOffered() { return false; }
bool exportStoreFile() { return false; }
void importStoreFile(std::function<void(const std::string&)>) {}

}  // namespace eng::platform
