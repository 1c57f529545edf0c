#include "app/App.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>
#include <filesystem>

#include "app/BuiltInTexts.h"
#include "app/GameBoot.h"
#include "app/LogFiles.h"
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
#include "engine/render/RenderBackend.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/core/WindowControls.h"
#include "framework/views/ViewKeys.h"
#include "framework/text/LanguageUtils.h"

namespace app {

App::App(Options options) : _options(std::move(options)) { _runner = std::make_unique<ScenarioRunner>(*this); }

App::~App() { stopEngine(); }

bool App::startEngine(std::string& error) {
    eng::Engine::headless = _options.headless;
    // Without --seed every launch draws differently; the seed is logged so a run can be repeated.
    const std::uint64_t seed = _options.seed ? *_options.seed : eng::Random::seedFromClock();
    eng::Random::seed(seed);
    eng::Log::info("random seed " + std::to_string(seed) + (_options.seed ? " (--seed)" : " (clock)"));
    if (!_options.lang.empty()) eng::Device::overrideCulture(_options.lang);

    // Headless runs, scenarios and --clock use a wall clock that moves only with game time.
    const bool virtualTime = _options.headless || !_options.script.empty();
    if (virtualTime || _options.clock) {
        eng::SystemClock sys;
        std::int64_t ms = sys.nowUtcMs();
        int offset = sys.localOffsetMinutes(ms);
        if (_options.clock) {
            bool hasOffset = false;
            int parsedOffset = 0;
            eng::parseIso8601(*_options.clock, ms, parsedOffset, hasOffset);
            if (hasOffset) offset = parsedOffset;
        }
        auto clock = std::make_unique<eng::VirtualClock>(ms, offset);
        _virtualClock = clock.get();
        eng::Clock::install(std::move(clock));
    }

    const std::string dataDir = _options.dataDir.empty() ? defaultDataDir() : _options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (!_lock.acquire(dataDir, error)) return false;
    // Scenario runs keep their log in memory and on stderr; a player's runs also write a file
    // (after the lock, so a refused second start leaves the running game's log alone).
    if (_options.script.empty()) {
        const std::string path = rotateLogFiles(defaultStateDir());
        if (path.empty() || !eng::Log::openFile(path, kLogFileBytes))
            std::fprintf(stderr, "palace: cannot write a log file in %s\n", defaultStateDir().c_str());
    }
    if (!eng::SettingsStore::get().open(dataDir)) {
        error = "cannot open the settings store in " + dataDir + ": " + eng::SettingsStore::get().lastError();
        return false;
    }

    auto& assets = eng::AssetStore::get();
    assets.setRoot(_options.assets.empty() ? defaultAssetsDir(nullptr) : _options.assets);
    assets.setWaitEachFrame(virtualTime);
    assets.install();

    if (eng::Font::resolvePath("sans").empty()) {
        error = std::string("no Chinese font found; ") + eng::Font::kInstallHint;
        if (!_options.headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Palace Whispers", error.c_str(), nullptr);
        return false;
    }
    if (!_options.headless) nameTheApp();
    // Scenarios ask which sounds played: the silent backend records them, in a window too.
    if (virtualTime) eng::AudioBackend::install(std::make_unique<eng::SilentAudioBackend>());
    else eng::AudioBackend::install(eng::AudioBackend::openForWindow());

    if (_options.headless) {
        eng::Screen::size = {eng::RenderBackend::kHeadlessWidth, eng::RenderBackend::kHeadlessHeight};
    } else if (!openWindow()) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    eng::installInput();
    eng::Input::clearKeyHandlers();
    eng::Input::addKeyHandler([this](const eng::KeyPress& k) { return windowKey(k); });
    eng::Input::addKeyHandler(eng::Focus::handleKey);  // before the views: Return presses the focused button
    eng::Input::addKeyHandler(fw::pressViewKey);
    fw::window::isFullscreen = [this] { return _fullscreen; };
    fw::window::setFullscreen = [this](bool on) { setFullscreen(on); };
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

void App::startGame() {
    registerGameScenes(*this);
    eng::World::get().loadScene(bootSceneName());
}

void App::stopGame() {
    shutdownGameServices();
    eng::TweenManager::get().clear();
    eng::Input::reset();
    eng::World::get().clear();
}

float App::headlessFrameSeconds() const {
    const int fps = _options.fps > 0 ? _options.fps : eng::Time::targetFrameRate;
    return 1.0f / static_cast<float>(fps > 0 ? fps : 60);
}

void App::frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (!_options.headless) {  // a scenario's window keeps answering the display server
            SDL_PumpEvents();
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        }
        eng::Engine::frame(headlessFrameSeconds());
    }
}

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
        quietFrames = busy ? 0 : quietFrames + 1;
        if (quietFrames >= 2) return true;
    }
    return false;
}

// The sound server and the window manager show these names; the .desktop entry matches the class.
void App::nameTheApp() {
    // Before the language is known: the Simplified name, as the .desktop entry gives zh_CN.
    SDL_SetHint("SDL_APP_NAME", kGameName.simplified);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, kGameName.simplified);
    setenv("SDL_VIDEO_X11_WMCLASS", "palace", 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", "palace", 0);
}

const char* App::windowTitle() { return kGameName.shown(); }

bool App::openWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    std::vector<WindowRect> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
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
    if (!r) return false;
    SDL_SetWindowMinimumSize(r->window(), kMinWindowWidth, kMinWindowHeight);
    _shownTitle = windowTitle();
    if (saved && saved->fullscreen) setFullscreen(true);
    return true;
}

void App::rememberWindow() {
    eng::RenderBackend* r = eng::RenderBackend::installed();
    if (!r || !r->window()) return;
    if (!_fullscreen) {
        SDL_GetWindowPosition(r->window(), &_windowed.x, &_windowed.y);
        SDL_GetWindowSize(r->window(), &_windowed.w, &_windowed.h);
    }
    saveWindowPlacement({_windowed, _fullscreen});
}

bool App::windowKey(const eng::KeyPress& key) {
    const bool toggle = (key.name == "F11" && !key.alt && !key.ctrl) || (key.name == "Return" && key.alt && !key.ctrl);
    if (!toggle) return false;
    setFullscreen(!_fullscreen);
    return true;
}

void App::setFullscreen(bool on) {
    if (eng::RenderBackend* r = eng::RenderBackend::installed(); r && r->window()) {
        if (on && !_fullscreen) {  // the windowed place to come back to
            SDL_GetWindowPosition(r->window(), &_windowed.x, &_windowed.y);
            SDL_GetWindowSize(r->window(), &_windowed.w, &_windowed.h);
        }
        SDL_SetWindowFullscreen(r->window(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    _fullscreen = on;
    eng::Log::info(std::string("Window: full screen ") + (on ? "on" : "off"));
}

eng::Node* App::uiRoot() { return gameUiRoot(); }

bool App::screenshot(const std::string& path, float scale, std::string& error) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    eng::RenderBackend* r = eng::RenderBackend::installed();
    if (r && scale >= 1) {
        if (!r->saveScreenshot(path)) { error = "a failed PNG write"; return false; }
        return true;
    }
    // Headless, or a smaller picture: draw this frame again on a software frame of that size.
    const eng::Vec2 screen = eng::Screen::size;
    const int w = static_cast<int>(screen.x * std::min(scale, 1.0f));
    const int h = static_cast<int>(screen.y * std::min(scale, 1.0f));
    if (!_shotRenderer || _shotRenderer->pixelWidth() != w || _shotRenderer->pixelHeight() != h)
        _shotRenderer = eng::RenderBackend::createHeadless(w, h);
    if (!_shotRenderer) { error = "no renderer"; return false; }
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
    if (!eng::parseIso8601(iso, ms, offset, hasOffset)) { error = "not ISO-8601"; return false; }
    if (!_virtualClock) { error = "no virtual clock"; return false; }
    _virtualClock->set(ms);
    if (hasOffset) _virtualClock->setOffset(offset);
    return true;
}

void App::restart() {
    stopGame();
    startGame();
    frames(1);
}

void App::pointerDown(eng::Vec2 d) { eng::Input::pointerDown(eng::Input::kMouse, eng::Input::designToScreen(d)); }
void App::pointerMove(eng::Vec2 d) { eng::Input::pointerMove(eng::Input::kMouse, eng::Input::designToScreen(d)); }
void App::pointerUp(eng::Vec2 d) { eng::Input::pointerUp(eng::Input::kMouse, eng::Input::designToScreen(d)); }
eng::Node* App::hitTest(eng::Vec2 d) { return eng::Input::hitTest(d); }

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
        std::fprintf(stderr, "palace: %s\n", error.c_str());
        return 2;
    }
    addGameCommands(*this, *_runner);
    startGame();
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
    return status != 0 ? status : fatal;
}

int App::runWindow() {
    // The loop's state lives on the heap: in the browser the loop outlives this call.
    auto pace = std::make_shared<WindowPace>();
    pace->last = SDL_GetPerformanceCounter();
    pace->freq = static_cast<double>(SDL_GetPerformanceFrequency());
    eng::platform::runMainLoop([this, pace]() -> double {
        if (eng::Engine::quitRequested) return -1;
        return windowFrame(*pace);
    });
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
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            pace.placeChangedAt = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    if (pace.placeChangedAt >= 0 && static_cast<double>(now) / freq - pace.placeChangedAt > 1.0) {
        rememberWindow();
        pace.placeChangedAt = -1;
    }
    float dt = static_cast<float>(static_cast<double>(now - pace.last) / freq);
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
    return unseen ? 0.1 : _options.fps > 0 ? 1.0 / _options.fps : eng::Engine::targetFrameSeconds();
}

}  // namespace app
