#pragma once
// Whether the game offers to quit from its settings: on the desktop it does; a browser page is
// closed as a page.
namespace app {
bool quitFromMenuAllowed();
}
