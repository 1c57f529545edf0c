// Web: a second tab is refused by the page's own lock (DataFolderLock); there is no window to raise.
#include "app/RunningGame.h"

namespace app {

void listenForRaiseRequests() {}
void announceRunningGame(const std::string&, const std::string&) {}
bool takeRaiseRequest() { return false; }
bool askRunningGameToRaise(const std::string&) { return false; }

}  // namespace app
