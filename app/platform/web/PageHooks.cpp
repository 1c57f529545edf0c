#include "app/platform/web/PageHooks.h"

#include <emscripten.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/App.h"
#include "app/BuiltInTexts.h"
#include "app/GameBoot.h"
#include "app/ScenarioRunner.h"
#include "app/commands/VidNames.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/StoreDisk.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "framework/views/ViewMgr.h"

namespace app::web {
namespace {

App* gGame = nullptr;
std::string gReply;  // the last answer handed to the page (valid until the next call)
std::string gFault;    // a fault the next frame raises (palace_fault_next_frame)
int gQuietFrames = 0;  // frames in a row with nothing in motion (see countQuietFrames)

// The quiet a scenario's `settle` waits for (App::settle): no loads, no finger held, no scene or
// view on its way, no short tween running. Counted in the game's own frames, so that a test on a
// slow machine, where the page draws few frames a second, waits for the motion and not for a time.
void countQuietFrames() {
    const bool busy = eng::AssetStore::get().pendingCount() > 0 || !eng::Input::idle() ||
                      eng::World::get().sceneLoadPending() || app::gameBusy() ||
                      eng::TweenManager::get().hasFiniteTweens(3.0f);
    gQuietFrames = busy ? 0 : gQuietFrames + 1;
}

// Once the home page is up: the page is told (first-frame timing) and, when the browser keeps
// nothing (private browsing, no quota), the player is told once with the game's toast.
void watchHome() {
    static bool homeShown = false;
    if (homeShown) return;
    auto* views = fw::ViewMgr::Instance();
    const auto home = vidFromName("HomePage");
    if (!views || !home || !views->openView(*home)) return;
    homeShown = true;
    const bool kept = EM_ASM_INT({ return Module.palaceStorageKept === false ? 0 : 1; }) != 0;
    if (!kept) {
        eng::Log::warning("Store: the browser keeps no storage for this page; progress lasts until the page is closed");
        views->ShowToast(fw::Args{kProgressNotKept.shown()});
    }
    EM_ASM({ if (Module.palaceHomeShown) Module.palaceHomeShown(); });
}

void raiseFault() {
    if (gFault.empty()) return;
    const std::string reason = std::move(gFault);
    gFault.clear();
    throw std::runtime_error(reason);
}

}  // namespace

void installPageHooks(App& game) {
    gGame = &game;
    eng::Engine::addSystem(eng::Phase::EndOfFrame, watchHome);
    eng::Engine::addSystem(eng::Phase::EndOfFrame, countQuietFrames);
    eng::Engine::addSystem(eng::Phase::Update, raiseFault);
}

}  // namespace app::web

using app::web::gFault;
using app::web::gGame;
using app::web::gQuietFrames;
using app::web::gReply;

extern "C" {

// Runs one scenario line against the running game (`expect-view ChatView`, `expect-record
// UserData /gold 40`, `print-saved`, ...): "" when it held, else the runner's failure.
EMSCRIPTEN_KEEPALIVE const char* palace_command(const char* line) {
    if (!gGame) return "no game";
    gReply = gGame->runner().runText("page", line) == 0 ? std::string() : gGame->runner().lastError();
    return gReply.c_str();
}

// Makes the game's next frame throw with `reason`, as a fault in the game's code would: the way a
// test reaches the page's last resort.
EMSCRIPTEN_KEEPALIVE void palace_fault_next_frame(const char* reason) { gFault = reason && *reason ? reason : "a fault"; }

// How many frames in a row the game has drawn with nothing in motion (0 while something moves).
EMSCRIPTEN_KEEPALIVE int palace_quiet_frames() { return gQuietFrames; }

// A node's box on the canvas, in the canvas's own pixels from its top-left corner: "x y w h";
// "" when the path names no node.
EMSCRIPTEN_KEEPALIVE const char* palace_node_rect(const char* path) {
    gReply.clear();
    eng::Node* root = app::gameUiRoot();
    eng::Node* n = root ? app::ScenarioRunner::findPath(root, path) : nullptr;
    if (!n) return gReply.c_str();
    const eng::Rect r = n->localRect();
    const eng::Vec2 lo = eng::Input::designToScreen(n->localToWorld().apply({r.x, r.y}));
    const eng::Vec2 hi = eng::Input::designToScreen(n->localToWorld().apply({r.x + r.w, r.y + r.h}));
    const float x0 = std::min(lo.x, hi.x), y0 = std::min(lo.y, hi.y);
    gReply = std::to_string(x0) + " " + std::to_string(y0) + " " + std::to_string(std::abs(hi.x - lo.x)) + " " +
             std::to_string(std::abs(hi.y - lo.y));
    return gReply.c_str();
}

// The names of a node's children, one a line ("" when the path names no node).
EMSCRIPTEN_KEEPALIVE const char* palace_children(const char* path) {
    gReply.clear();
    eng::Node* root = app::gameUiRoot();
    eng::Node* n = root ? (*path ? app::ScenarioRunner::findPath(root, path) : root) : nullptr;
    for (int i = 0; n && i < n->childCount(); ++i) gReply += n->child(i)->name() + "\n";
    return gReply.c_str();
}

// Folds the store's log into its file and names the file, for the page to offer as a download.
EMSCRIPTEN_KEEPALIVE const char* palace_store_export() {
    auto& store = eng::SettingsStore::get();
    gReply = store.isOpen() && store.flush() ? store.filePath() : std::string();
    return gReply.c_str();
}

// Takes the store file at `path` in place of the player's: "" when it was taken (the page then
// starts the game again on it), else why not. A file that is not a sound store is refused and
// the player's store is left as it was.
EMSCRIPTEN_KEEPALIVE const char* palace_store_import(const char* path) {
    namespace fs = std::filesystem;
    auto& store = eng::SettingsStore::get();
    const std::string target = store.filePath();
    if (target.empty()) return "no store";
    std::error_code ec;
    const fs::path check = fs::temp_directory_path(ec) / "palace-import";
    fs::remove_all(check, ec);
    fs::create_directories(check, ec);
    fs::copy_file(path, check / eng::SettingsStore::kFileName, ec);
    if (ec) return (gReply = "cannot read the file: " + ec.message()).c_str();
    {
        eng::SettingsStore candidate;
        if (!candidate.open(check.string())) {
            gReply = candidate.lastError();
            fs::remove_all(check, ec);
            return gReply.c_str();
        }
        candidate.flush();
    }
    store.close();
    for (const char* tail : {"-wal", "-shm"}) fs::remove(target + tail, ec);
    fs::copy_file(check / eng::SettingsStore::kFileName, target, fs::copy_options::overwrite_existing, ec);
    fs::remove_all(check, ec);
    gReply = ec ? "cannot write the store: " + ec.message() : std::string();
    eng::platform::storeWritten();
    return gReply.c_str();
}

}  // extern "C"
