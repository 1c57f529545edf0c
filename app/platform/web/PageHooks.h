#pragma once
// What the page (web/loader.js) and the browser tests reach in the running game, as exported C
// functions: scenario commands against the live game, a node's place on the canvas, the store as
// a file (export and import), and the one notice that progress will not be kept.
namespace app {
class App;
}

namespace app::web {

void installPageHooks(App& game);

}  // namespace app::web
