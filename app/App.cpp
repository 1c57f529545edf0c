/*
 * Takes the program from its options to an exit status: run() answers help, version and queries at
 * once, otherwise brings the engine up, boots the game and hands over to a windowed or a stepped
 * loop. Both loops advance the game through eng::Engine::frame(), the windowed one by measured
 * time, the other by a fixed step. startEngine() locks the data folder before it opens the log
 * file and the settings store; stopEngine(), run by the destructor, undoes the setup, also after a
 * start refused half way. Opening, toggling, fitting and storing the window share _windowed,
 * _fullscreen and _fitDueAt.
 */
#include "app/App.h"

#include <SDL.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>
#include <filesystem>

#include "app/BuiltInTexts.h"
#include "app/GameBoot.h"
#include "app/LogFiles.h"
#include "app/RunningGame.h"
#include "app/SoundLibraryNoise.h"
#include "app/QuitFromMenu.h"
#include "app/WindowPlacement.h"
#include "app/ScenarioRunner.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Focus.h"
#include "engine/input/Input.h"
#include "engine/platform/MainLoop.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/render/Font.h"
#include "engine/render/PngIo.h"
#include "engine/render/RenderBackend.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/core/WindowControls.h"
#include "framework/views/ViewKeys.h"
#include "framework/core/Placeholders.h"
#include "framework/text/LanguageUtils.h"

namespace app {

// The runner gets this object as its host while the engine is still down; startEngine() comes
// later, from run().
App::App(Options options) : _options(std::move(options)) { _runner = std::make_unique<ScenarioRunner>(*this); }

// run() does not tear the engine down itself, so the App has to live until its loop has ended; the
// teardown then happens here, whatever way run() returned.
App::~App() { stopEngine(); }

namespace {

// Below this much free space nothing of a session could be kept: the start says so instead.
constexpr unsigned long long kMinFreeBytes = 1ull << 20;

// Counts the blocks an ordinary user may still fill, in units of f_frsize: 200 blocks of 4096
// bytes are 819200, below the limit of 1048576, so true; 256 such blocks meet it exactly, so
// false. A folder that cannot be queried counts as not full, which leaves the verdict to the steps
// that really write there.
bool diskNearlyFull(const std::string& folder) {
    struct statvfs st {};
    if (::statvfs(folder.c_str(), &st) != 0) return false;
    return static_cast<unsigned long long>(st.f_bavail) * st.f_frsize < kMinFreeBytes;
}

// The order of `places` is the numbering in the text: the first string is for {0}, the second for
// {1}. The script is picked at the moment of the call, so LanguageUtils::currentLan must be set
// before.
std::string filled(const BuiltInText& text, std::initializer_list<std::string> places) {
    return fw::fillPlaces(text.shown(), std::vector<std::string>(places));
}

}  // namespace

bool App::playerWindow() const { return !_options.headless && _options.script.empty(); }

// The order of the steps matters: language before the first refusal text, lock before log and
// settings, settings before the window's title, names before audio and video. On false, `error`
// holds the console's text and what was already set up stays for stopEngine() to undo.
bool App::startEngine(std::string& error) {
    eng::Engine::headless = _options.headless;
    // Without --seed every launch draws differently; the seed is logged so a run can be repeated.
    const std::uint64_t seed = _options.seed ? *_options.seed : eng::Random::seedFromClock();
    eng::Random::seed(seed);
    // Has to precede the choice of script below, which reads the culture name.
    if (!_options.lang.empty()) eng::Device::overrideCulture(_options.lang);
    // The script of anything shown before the settings store is read (a refused start's box).
    fw::LanguageUtils::currentLan = fw::LanguageUtils::choose("", eng::Device::cultureName());

    // Headless runs, scenarios and --clock use a wall clock that moves only with game time.
    const bool virtualTime = _options.headless || !_options.script.empty();
    // --clock alone installs the virtual clock too, but leaves virtualTime false: a player's
    // window with a set clock keeps real sound and its usual pace.
    if (virtualTime || _options.clock) {
        eng::SystemClock sys;
        // The machine's present time and offset are the defaults; --clock replaces the time, and
        // the offset only if its text carries one.
        std::int64_t ms = sys.nowUtcMs();
        int offset = sys.localOffsetMinutes(ms);
        if (_options.clock) {
            bool hasOffset = false;
            int parsedOffset = 0;
            eng::parseIso8601(*_options.clock, ms, parsedOffset, hasOffset);
            if (hasOffset) offset = parsedOffset;
        }
        auto clock = std::make_unique<eng::VirtualClock>(ms, offset);
        // Taken before the move below empties `clock`. setClock() works through this pointer and
        // refuses while it is null.
        _virtualClock = clock.get();
        eng::Clock::install(std::move(clock));
    }

    _dataDir = _options.dataDir.empty() ? defaultDataDir() : _options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(_dataDir, ec);
    // Listening starts before the lock is taken: from that moment a second start can find the
    // folder busy and ask this one to come forward.
    listenForRaiseRequests();
    if (!_lock.acquire(_dataDir, error)) {
        // The browser's lock names no reason: its page shows the refusal itself.
        switch (_lock.refusal()) {
            case DataFolderLock::Refusal::Busy: _startMessage = filled(kAlreadyRunning, {_dataDir}); break;
            case DataFolderLock::Refusal::DiskFull: _startMessage = filled(kDiskFull, {_dataDir}); break;
            case DataFolderLock::Refusal::NotWritable:
            case DataFolderLock::Refusal::Other: _startMessage = filled(kFolderNotWritable, {_dataDir, error}); break;
            case DataFolderLock::Refusal::None: break;
        }
        // The refusal stays readable in _lock after this return; run() uses it to tell a busy
        // folder from the other failures.
        return false;
    }
    // Announced without a video driver for now; openWindow() repeats the call with the driver's
    // name once a player's window is up.
    announceRunningGame(_dataDir, "");
    // Scenario runs keep their log in memory and on stderr; a player's runs also write a file
    // (after the lock, so a refused second start leaves the running game's log alone).
    if (_options.script.empty()) {
        // An empty path and a file that cannot be opened are treated alike: a line on stderr, and
        // the start goes on without a log file.
        const std::string path = rotateLogFiles(defaultStateDir());
        if (path.empty() || !eng::Log::openFile(path, kLogFileBytes))
            std::fprintf(stderr, "palace: cannot write a log file in %s\n", defaultStateDir().c_str());
    }
    logRunHeader(seed);
    // Checked before the settings store is opened, so that a full disk is named as the cause
    // instead of surfacing as a store failure.
    if (diskNearlyFull(_dataDir)) {
        error = "the disk of the data folder " + _dataDir + " is full";
        _startMessage = filled(kDiskFull, {_dataDir});
        return false;
    }
    if (!eng::SettingsStore::get().open(_dataDir)) {
        error = "cannot open the settings store in " + _dataDir + ": " + eng::SettingsStore::get().lastError();
        // Space may have run out since the check above, so it is measured again; with enough room
        // left, the store's own reason is shown.
        _startMessage = diskNearlyFull(_dataDir) ? filled(kDiskFull, {_dataDir})
                                                 : filled(kFolderNotWritable, {_dataDir, eng::SettingsStore::get().lastError()});
        return false;
    }
    fw::LanguageUtils::init();  // the stored choice, for the window's first title
    eng::Log::info("language " + fw::LanguageUtils::currentLan + " (culture " + eng::Device::cultureName() +
                   "; the game is in Chinese only: --lang zh-CN or zh-TW picks the script)");

    const std::string assetsDir = _options.assets.empty() ? defaultAssetsDir(nullptr) : _options.assets;
    // The overload with `ec` reports a missing or unreadable path as false instead of throwing, so
    // both end in the same refusal.
    if (!std::filesystem::is_directory(std::filesystem::path(assetsDir) / "Assets/Bundles", ec)) {
        error = "no game assets in " + assetsDir;
        _startMessage = filled(kAssetsMissing, {assetsDir});
        return false;
    }
    eng::Log::info("assets " + assetsDir);
    auto& assets = eng::AssetStore::get();
    assets.setRoot(assetsDir);
    assets.setWaitEachFrame(virtualTime);
    assets.install();

    // No built-in text covers this case, so the message box repeats the console's words.
    if (eng::Font::resolvePath("sans").empty()) {
        error = std::string("no Chinese font found; ") + eng::Font::kInstallHint;
        _startMessage = error;
        return false;
    }
    // Must come before audio and video are opened, since SDL reads these names while opening them.
    // Headless runs open neither a window nor a sound device.
    if (!_options.headless) nameTheApp();
    // Scenarios ask which sounds played: the silent backend records them, in a window too.
    if (virtualTime) eng::AudioBackend::install(std::make_unique<eng::SilentAudioBackend>());
    else {
        quietSoundLibrary();
        eng::AudioBackend::install(eng::AudioBackend::openForWindow());
    }
    // Null means that SDL has no audio driver running. In a virtual run that is expected, because
    // the silent backend stands in, and the log line says so.
    const char* audioDriver = SDL_GetCurrentAudioDriver();
    eng::Log::info(std::string("audio driver ") + (audioDriver ? audioDriver : virtualTime ? "none (silent, recorded)" : "none"));

    if (_options.headless) {
        // With no window to measure, the screen size is set by hand; screenshot() later derives
        // its picture size from it.
        eng::Screen::size = {eng::RenderBackend::kHeadlessWidth, eng::RenderBackend::kHeadlessHeight};
        eng::Log::info("video driver none (headless)");
    } else if (!openWindow(error)) {
        return false;
    }
    eng::installInput();
    eng::Input::clearKeyHandlers();
    // The window's keys are registered first, so that Alt+Return is seen as the full-screen toggle
    // before the focused button gets a chance at Return.
    eng::Input::addKeyHandler([this](const eng::KeyPress& k) { return windowKey(k); });
    eng::Input::addKeyHandler(eng::Focus::handleKey);  // before the views: Return presses the focused button
    eng::Input::addKeyHandler(fw::pressViewKey);
    // These hooks capture `this`, so they must not outlive the object; stopEngine() empties them.
    fw::window::isFullscreen = [this] { return _fullscreen; };
    fw::window::setFullscreen = [this](bool on) { setFullscreen(on); };
    // Stays null where the menu may not quit. The hook below just raises a flag: runWindow()'s
    // loop ends at its next turn, and the window's place is still stored on the way out.
    fw::window::quit = nullptr;
    if (quitFromMenuAllowed())
        fw::window::quit = [] {
            eng::Log::info("Window: quit from the settings");
            eng::Engine::quitRequested = true;
        };
    eng::TweenManager::install();
    eng::installLayout();
    installGameSystems();
    return true;
}

// The first lines of a player's log file, for a bug report.
void App::logRunHeader(std::uint64_t seed) const {
    eng::Log::info(std::string("palace ") + PALACE_VERSION);
#ifdef NDEBUG
    const char* build = "release";
#else
    const char* build = "debug";
#endif
    eng::Log::info(std::string("build ") + build + ", compiler " + __VERSION__);
    SDL_version compiled, linked;
    // The macro gives the version of the headers at build time, SDL_GetVersion() that of the
    // library loaded now. With a shared SDL the two can differ, hence both in the log.
    SDL_VERSION(&compiled);
    SDL_GetVersion(&linked);
    auto text = [](const SDL_version& v) { return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch); };
    eng::Log::info("SDL " + text(linked) + " (built with " + text(compiled) + ")");
    eng::Log::info("data folder " + _dataDir);
    eng::Log::info("random seed " + std::to_string(seed) + (_options.seed ? " (--seed)" : " (clock)"));
}

// The game stops first, while renderer, settings and log still exist. The settings store is closed
// before the lock is released, so that another start cannot open it while this one still has it.
// The log closes last and can take lines from all steps before it.
void App::stopEngine() {
    stopGame();
    eng::Input::clearKeyHandlers();
    fw::window::isFullscreen = nullptr;
    fw::window::setFullscreen = nullptr;
    fw::window::quit = nullptr;
    _shotRenderer.reset();
    eng::RenderBackend::uninstall();
    eng::SettingsStore::get().close();
    _lock.release();
    eng::Log::closeFile();
}

// Also run by restart(), so the scenes are registered again each time, ahead of loading the boot
// scene.
void App::startGame() {
    registerGameScenes(*this);
    eng::World::get().loadScene(bootSceneName());
}

// Clears the game but leaves engine, clock, window, settings and lock in place, which is what lets
// restart() call startGame() right after. Tweens and input are emptied before the world whose
// nodes they may act on.
void App::stopGame() {
    shutdownGameServices();
    eng::TweenManager::get().clear();
    eng::Input::reset();
    eng::World::get().clear();
}

// --fps wins, then the engine's target rate, then 60 if that is not positive. With --fps 30 a step
// is about 0.0333 seconds.
float App::headlessFrameSeconds() const {
    const int fps = _options.fps > 0 ? _options.fps : eng::Time::targetFrameRate;
    return 1.0f / static_cast<float>(fps > 0 ? fps : 60);
}

void App::frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (!_options.headless) {  // a scenario's window keeps answering the display server
            SDL_PumpEvents();
            // Everything pumped is thrown away unread, so real keys, mouse moves and even a close
            // request do not disturb a scenario; its input comes from pointerDown() and its
            // siblings.
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        }
        eng::Engine::frame(headlessFrameSeconds());
    }
}

// Runs whole frames, so the time is rounded up: at 60 frames a second, 1 second takes 60 frames
// and 0.01 second takes one. Zero or less runs none.
void App::runFor(double seconds) {
    double done = 0;
    while (done + 1e-9 < seconds) {
        const float dt = headlessFrameSeconds();
        frames(1);
        done += dt;
    }
}

// A settle waits for the UI's own motions (pop-ins, closes, flights), not for long timelines
// such as the intro story, which a scenario steps through with `wait`.
constexpr float kSettleTweenSeconds = 3.0f;

// Steps frames until the game has been quiet for two in a row. The limit counts game time, not
// real time, and false means it ran out first.
bool App::settle(double maxSeconds) {
    // At least one frame, so requests made by the last command get going.
    double waited = 0;
    int quietFrames = 0;
    while (waited < maxSeconds) {
        frames(1);
        waited += headlessFrameSeconds();
        const bool busy = eng::AssetStore::get().pendingCount() > 0 || !eng::Input::idle() ||
                          eng::World::get().sceneLoadPending() || gameBusy() ||
                          eng::TweenManager::get().hasFiniteTweens(kSettleTweenSeconds);
        // One quiet frame is not enough, as work that has just ended may start more in the next
        // one. For busy, quiet, busy, quiet, quiet the count goes 0, 1, 0, 1, 2, and the fifth
        // frame ends the wait.
        quietFrames = busy ? 0 : quietFrames + 1;
        if (quietFrames >= 2) return true;
    }
    return false;
}

// The sound server and the window manager show these names; the .desktop entry matches the class.
void App::nameTheApp() {
    SDL_SetHint("SDL_APP_NAME", kGameName.shown());
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, kGameName.shown());
    // The last argument 0 keeps a value already set in the environment.
    setenv("SDL_VIDEO_X11_WMCLASS", "palace", 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", "palace", 0);
}

const char* App::windowTitle() { return kGameName.shown(); }

bool App::openWindow(std::string& error) {
    // Video is started here, ahead of the backend, so that the driver can be judged and the
    // displays measured before a window exists. SDL counts these starts, so each needs its own
    // SDL_QuitSubSystem().
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on: ") + SDL_GetError();
        _startMessage = kNoDisplay.shown();
        return false;
    }
    // With no display SDL falls back to a driver that draws nowhere: a game no one sees, which
    // a player could not even quit. Only an explicit SDL_VIDEODRIVER may ask for that.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // The variable may hold a list such as "x11,dummy", so the driver's name is searched for in it
    // rather than compared with the whole.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && std::string(asked).find(driver) != std::string::npos)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset or unreachable; SDL offered only its " +
                driver + " driver)";
        _startMessage = kNoDisplay.shown();
        return false;
    }
    std::vector<WindowRect> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        // A display whose usable area cannot be read is left out, so the list may be empty when
        // the rectangle is chosen.
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    const auto saved = loadWindowPlacement();
    _windowed = chooseWindowRect(areas, saved ? std::optional<WindowRect>(saved->rect) : std::nullopt);
    eng::WindowOptions how;
    how.x = _windowed.x;
    how.y = _windowed.y;
    how.vsync = _options.fps == 0 && _options.script.empty();  // --fps and scenarios keep their own pace
    eng::RenderBackend* r = eng::RenderBackend::installWindow(windowTitle(), _windowed.w, _windowed.h, how);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // the backend holds its own reference
    if (!r) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(r->window(), kMinWindowWidth, kMinWindowHeight);
    // No text is typed anywhere in the game: an input method would only take the keys.
    SDL_StopTextInput();
    setWindowIcon(r->window());
    _shownTitle = windowTitle();
    // A window that opens in full screen has no frame to fit; setFullscreen() schedules the fit
    // when it is left.
    if (saved && saved->fullscreen) setFullscreen(true);
    else _fitDueAt = nowSeconds() + kFitDelaySeconds;  // once the frame's size is known
    logWindowLines(driver);
    if (playerWindow()) announceRunningGame(_dataDir, driver);
    return true;
}

// Real time from the performance counter, not eng::Clock, so the window's delays run on under
// --clock. windowFrame() stamps moves on the same scale, which makes them comparable with
// _fitDueAt.
double App::nowSeconds() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

void App::setWindowIcon(SDL_Window* window) {
    const std::string path = defaultIconPath();
    if (path.empty()) {  // not built or not installed beside the game (the browser has none)
        eng::Log::debug("Window: no icon file beside the game");
        return;
    }
    std::string why;
    auto pixels = eng::PngIo::readFile(path, &why);
    if (!pixels) {
        eng::Log::warning("Window: the icon " + path + " cannot be read: " + why);
        return;
    }
    // The surface borrows the decoded pixels instead of copying them, so `pixels` must live until
    // the surface is freed. A row is four bytes per pixel: 1024 bytes for an icon 256 wide.
    // SDL_SetWindowIcon() makes its own copy, so the surface can go straight after.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels->rgba.data(), pixels->width, pixels->height, 32,
                                                           pixels->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void App::logWindowLines(const std::string& driver) const {
    eng::RenderBackend* r = eng::RenderBackend::installed();
    SDL_Window* w = r ? r->window() : nullptr;
    if (!w) return;
    eng::Log::info("video driver " + driver);
    SDL_RendererInfo info{};
    if (SDL_Renderer* ren = SDL_GetRenderer(w); ren && SDL_GetRendererInfo(ren, &info) == 0)
        eng::Log::info(std::string("renderer ") + info.name + ((info.flags & SDL_RENDERER_ACCELERATED) ? ", accelerated" : ", software") +
                       ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ""));
    int cw = 0, ch = 0, pw = 0, ph = 0, x = 0, y = 0;
    SDL_GetWindowSize(w, &cw, &ch);
    SDL_GetWindowPosition(w, &x, &y);
    // The renderer's output is in pixels, the window's size in screen units; on a high-density
    // display they may differ. Without a renderer the log shows 0x0.
    if (SDL_Renderer* ren = SDL_GetRenderer(w)) SDL_GetRendererOutputSize(ren, &pw, &ph);
    eng::Log::info(std::string("text input ") + (SDL_IsTextInputActive() ? "on" : "off"));
    SDL_Rect screen{};
    const int display = SDL_GetWindowDisplayIndex(w);
    SDL_GetDisplayBounds(display, &screen);
    eng::Log::info("window " + std::to_string(cw) + "x" + std::to_string(ch) + " (" + std::to_string(pw) + "x" + std::to_string(ph) +
                   " pixels) at " + std::to_string(x) + "," + std::to_string(y) + " on display " + std::to_string(display) + " (" +
                   std::to_string(screen.w) + "x" + std::to_string(screen.h) + ")" + (_fullscreen ? ", full screen" : ""));
}

// Meaningful only out of full screen, which the callers check first. Without a window it returns
// the last known rectangle.
WindowRect App::windowedNow() const {
    WindowRect now = _windowed;
    eng::RenderBackend* r = eng::RenderBackend::installed();
    if (!r || !r->window()) return now;
    SDL_GetWindowPosition(r->window(), &now.x, &now.y);
    SDL_GetWindowSize(r->window(), &now.w, &now.h);
    // SDL gives the client area's corner; the stored place is the frame's, where a new window's
    // frame is put (storing the client's would move the window down a title bar each launch).
    int top = 0, left = 0, bottom = 0, right = 0;
    // With the client area at 100,130 and borders of 4 on the left and 30 on top, the stored
    // corner is 96,100. If the borders cannot be read, the client's corner is kept.
    if (SDL_GetWindowBordersSize(r->window(), &top, &left, &bottom, &right) == 0) {
        now.x -= left;
        now.y -= top;
    }
    return now;
}

void App::fitOnScreen() {
    eng::RenderBackend* r = eng::RenderBackend::installed();
    if (!r || !r->window() || _fullscreen) return;
    SDL_Window* w = r->window();
    SDL_Rect area{};
    const int display = SDL_GetWindowDisplayIndex(w);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) return;
    WindowRect client;
    SDL_GetWindowPosition(w, &client.x, &client.y);
    SDL_GetWindowSize(w, &client.w, &client.h);
    FrameBorders b;
    // Unreadable borders count as zero, so the client area alone is fitted.
    if (SDL_GetWindowBordersSize(w, &b.top, &b.left, &b.bottom, &b.right) != 0) b = {};
    const WindowRect fitted = fitFrameInside(client, b, {area.x, area.y, area.w, area.h});
    if (fitted == client) return;
    // Just what differs is changed. These calls come back as window events, which get the new
    // place stored; windowFrame() has already cleared _fitDueAt by then, so they do not set off
    // another fit.
    if (fitted.w != client.w || fitted.h != client.h) SDL_SetWindowSize(w, fitted.w, fitted.h);
    if (fitted.x != client.x || fitted.y != client.y) SDL_SetWindowPosition(w, fitted.x, fitted.y);
    auto text = [](const WindowRect& r) {
        return std::to_string(r.w) + "x" + std::to_string(r.h) + " at " + std::to_string(r.x) + "," + std::to_string(r.y);
    };
    eng::Log::info("Window: " + text(client) + " moved inside the usable area " + text({area.x, area.y, area.w, area.h}) + " (frame " +
                   std::to_string(b.top) + "," + std::to_string(b.left) + "," + std::to_string(b.bottom) + "," + std::to_string(b.right) +
                   "): " + text(fitted));
}

void App::rememberWindow() {
    eng::RenderBackend* r = eng::RenderBackend::installed();
    if (!r || !r->window()) return;
    // In full screen _windowed keeps the place from before the switch. Both it and the flag are
    // stored, so the next launch can open in full screen and still return to that window.
    if (!_fullscreen) _windowed = windowedNow();
    saveWindowPlacement({_windowed, _fullscreen});
}

bool App::windowKey(const eng::KeyPress& key) {
    // Plain Return fails this test and is passed on, so it can still press the focused button.
    const bool toggle = (key.name == "F11" && !key.alt && !key.ctrl) || (key.name == "Return" && key.alt && !key.ctrl);
    if (!toggle) return false;
    setFullscreen(!_fullscreen);
    return true;
}

void App::setFullscreen(bool on) {
    if (eng::RenderBackend* r = eng::RenderBackend::installed(); r && r->window()) {
        // Read before the switch, because afterwards SDL would report the full-screen size. The
        // test for a real change keeps a second "on" from overwriting the place.
        if (on && !_fullscreen) _windowed = windowedNow();  // the windowed place to come back to
        SDL_SetWindowFullscreen(r->window(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // The window manager gives back the size from before, which may no longer fit.
        if (!on && _fullscreen) _fitDueAt = nowSeconds() + kFitDelaySeconds;
    }
    // Set after the tests above, which need the previous state.
    _fullscreen = on;
    eng::Log::info(std::string("Window: full screen ") + (on ? "on" : "off"));
}

void App::raiseWindow() {
    eng::RenderBackend* r = eng::RenderBackend::installed();
    if (!r || !r->window()) return;
    // Restricted to a minimised window, since SDL_RestoreWindow() would also undo a maximised one.
    if (SDL_GetWindowFlags(r->window()) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(r->window());
    SDL_ShowWindow(r->window());
    SDL_RaiseWindow(r->window());
    eng::Log::info("Window: raised for another start on the same data folder");
}

eng::Node* App::uiRoot() { return gameUiRoot(); }

bool App::screenshot(const std::string& path, float scale, std::string& error) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent to create. A failure here is not reported by itself; it shows
    // when the picture cannot be written.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    eng::RenderBackend* r = eng::RenderBackend::installed();
    if (r && scale >= 1) {
        if (!r->saveScreenshot(path)) { error = "a failed PNG write"; return false; }
        return true;
    }
    // Headless, or a smaller picture: draw this frame again on a software frame of that size.
    const eng::Vec2 screen = eng::Screen::size;
    // The scale is capped at 1: a 1000x600 screen gives 500x300 at 0.5 and stays 1000x600 at 2.
    // The renderer made for that size is kept and reused until another size is asked for.
    const int w = static_cast<int>(screen.x * std::min(scale, 1.0f));
    const int h = static_cast<int>(screen.y * std::min(scale, 1.0f));
    if (!_shotRenderer || _shotRenderer->pixelWidth() != w || _shotRenderer->pixelHeight() != h)
        _shotRenderer = eng::RenderBackend::createHeadless(w, h);
    if (!_shotRenderer) { error = "no renderer"; return false; }
    // The screen size is shared by the whole game, so it is swapped just for this drawing and the
    // canvases are fitted to it. Both are put back before `ok` is looked at, so a failed write
    // does not leave the game laid out at the picture's size.
    eng::Screen::size = {static_cast<float>(w), static_cast<float>(h)};
    eng::World::get().fitRootCanvases();
    _shotRenderer->renderFrame();
    const bool ok = _shotRenderer->saveScreenshot(path);
    eng::Screen::size = screen;
    eng::World::get().fitRootCanvases();
    if (!ok) { error = "a failed PNG write"; return false; }
    return true;
}

bool App::setClock(const std::string& iso, std::string& error) {
    std::int64_t ms = 0;
    int offset = 0;
    bool hasOffset = false;
    // Both checks come before any change, so a refused call leaves the clock as it was. A text
    // without an offset keeps the present one.
    if (!eng::parseIso8601(iso, ms, offset, hasOffset)) { error = "not ISO-8601"; return false; }
    if (!_virtualClock) { error = "no virtual clock"; return false; }
    _virtualClock->set(ms);
    if (hasOffset) _virtualClock->setOffset(offset);
    return true;
}

// The engine and its clock stay up. The single frame gets the newly loaded boot scene going before
// the next command.
void App::restart() {
    stopGame();
    startGame();
    frames(1);
}

// Scenarios give design coordinates, converted here to screen ones. Down, move and up share the
// mouse's pointer id, so together they form one press or drag.
void App::pointerDown(eng::Vec2 d) { eng::Input::pointerDown(eng::Input::kMouse, eng::Input::designToScreen(d)); }
void App::pointerMove(eng::Vec2 d) { eng::Input::pointerMove(eng::Input::kMouse, eng::Input::designToScreen(d)); }
void App::pointerUp(eng::Vec2 d) { eng::Input::pointerUp(eng::Input::kMouse, eng::Input::designToScreen(d)); }
// Takes design coordinates as they are, unlike the pointer calls above.
eng::Node* App::hitTest(eng::Vec2 d) { return eng::Input::hitTest(d); }

// The node must not be null. `text` is left untouched when the node carries no eng::Text.
bool App::nodeText(eng::Node* node, std::string& text) {
    auto* t = node->getComponent<eng::Text>();
    if (!t) return false;
    text = t->text;
    return true;
}

int App::run() {
    if (_options.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    if (_options.version) {
        std::printf("palace %s\n", PALACE_VERSION);
        return 0;
    }
    if (_options.analytics || !_options.printRecord.empty()) return runQuery(_options);
    std::string error;
    if (!startEngine(error)) {
        // A second start brings the running game forward where it can.
        if (_lock.refusal() == DataFolderLock::Refusal::Busy && playerWindow() && askRunningGameToRaise(_dataDir)) {
            std::fprintf(stderr, "palace: the game is already running on the data folder %s: its window was raised\n", _dataDir.c_str());
            return 0;
        }
        std::fprintf(stderr, "palace: %s\n", error.c_str());
        eng::Log::error("the start failed: " + error);
        // A player who started from the menu sees no terminal.
        if (playerWindow() && !_startMessage.empty())
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kGameName.shown(), _startMessage.c_str(), nullptr);
        return 2;
    }
    addGameCommands(*this, *_runner);
    startGame();
    // A scenario takes the headless path even with a window open, because its script steps the
    // frames; frames() then keeps that window answering.
    return _options.headless || !_options.script.empty() ? runHeadless() : runWindow();
}

int App::runHeadless() {
    if (_options.script.empty()) {
        // Plain headless run: a minute of game time, then exit (smoke check for the boot).
        runFor(60);
        return _fatalStatus;
    }
    const int status = _runner->runFile(_options.script);
    if (status != 0) std::fprintf(stderr, "%s\n", _runner->lastError().c_str());
    const int fatal = _fatalStatus;
    // A failed scenario reports its own status; one that passed still yields _fatalStatus, so a
    // data failure during it is not lost.
    return status != 0 ? status : fatal;
}

int App::runWindow() {
    // The loop's state lives on the heap: in the browser the loop outlives this call.
    auto pace = std::make_shared<WindowPace>();
    pace->last = SDL_GetPerformanceCounter();
    pace->freq = static_cast<double>(SDL_GetPerformanceFrequency());
    // The callback returns the seconds to keep until the next frame, and a negative value ends the
    // loop. It holds its own share of `pace`, which keeps the state alive for as long as the loop
    // runs.
    eng::platform::runMainLoop([this, pace]() -> double {
        if (eng::Engine::quitRequested) return -1;
        return windowFrame(*pace);
    });
    // Needs the window, which exists until stopEngine() removes the backend.
    rememberWindow();
    gameQuit();
    return _fatalStatus;
}

double App::windowFrame(WindowPace& pace) {
    const double freq = pace.freq;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) eng::Engine::quitRequested = true;
        else eng::Input::handleSdlEvent(e);
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            // Each further move restarts the one-second wait for storing the place. A pending fit
            // can only be put off: if it is due at 10.5, a move at 10.4 shifts it to 10.7, while
            // one at 10.1 leaves it.
            pace.placeChangedAt = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
            // The fit waits until the window manager has done moving the window.
            if (_fitDueAt >= 0) _fitDueAt = std::max(_fitDueAt, pace.placeChangedAt + kFitSettleSeconds);
        }
    }
    if (_fitDueAt >= 0 && nowSeconds() >= _fitDueAt) {
        // Cleared before the fit, so the moves it causes find nothing pending to postpone.
        _fitDueAt = -1;
        fitOnScreen();
    }
    if (takeRaiseRequest()) raiseWindow();
    const Uint64 now = SDL_GetPerformanceCounter();
    if (pace.placeChangedAt >= 0 && static_cast<double>(now) / freq - pace.placeChangedAt > 1.0) {
        rememberWindow();
        pace.placeChangedAt = -1;
    }
    float dt = static_cast<float>(static_cast<double>(now - pace.last) / freq);
    // Updated even when the step is cut below, so lost time is dropped and not caught up: a stall
    // of 3 seconds moves the game on by 0.1.
    pace.last = now;
    if (dt > 0.1f) dt = 0.1f;  // after a stall, do not jump game time
    // Minimised or hidden: nothing to see, so nothing drawn and a slow pace; game time goes on.
    const eng::RenderBackend* r = eng::RenderBackend::installed();
    const bool unseen = r && r->window() && (SDL_GetWindowFlags(r->window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    eng::Engine::frame(dt, !unseen);
    if (_shownTitle != windowTitle()) {  // the language changed
        _shownTitle = windowTitle();
        if (eng::RenderBackend* r = eng::RenderBackend::installed(); r && r->window()) SDL_SetWindowTitle(r->window(), _shownTitle.c_str());
    }
    // An unseen window runs at ten frames a second even with --fps. Otherwise --fps 50 gives 0.02
    // seconds, and without it the engine's target applies.
    return unseen ? 0.1 : _options.fps > 0 ? 1.0 / _options.fps : eng::Engine::targetFrameSeconds();
}

}  // namespace app
