#pragma once
// A data file that cannot be used stops the game: headless with a line and status 2, in the
// window with a plain screen that names the file and the reason. Nothing has been saved yet.
#include <string>

namespace app {

void stopOnDataFailure(bool headless, const std::string& file, const std::string& reason);

}  // namespace app
