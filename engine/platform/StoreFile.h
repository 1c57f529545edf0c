#pragma once
// The player's store as a file she carries between builds: offered as a download and taken
// from a file she picks, from the settings screen. The desktop keeps its store as a file in the
// data folder already, so there the settings offer neither.
#include <functional>
#include <string>

namespace eng::platform {

// Whether the settings screen shows the two buttons.
bool storeFileOffered();

// Offers the store, folded into one file, as a download named "palace-save.db"; false when the
// store could not be made one file.
bool exportStoreFile();

// Lets the player pick a file; a store that is taken replaces hers and the game starts again on
// it. A file that is refused leaves her store as it was and calls `refused` with why.
void importStoreFile(std::function<void(const std::string& why)> refused);

}  // namespace eng::platform
