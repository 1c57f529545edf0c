#pragma once
// The running program: sets up the engine once, boots the game, and drives frames in a window
// or headless (virtual time). It is also the scenario runner's host.
#include <cstdint>
#include <memory>
#include <string>

#include "app/DataFolderLock.h"
#include "app/Options.h"
#include "app/RunnerHost.h"
#include "app/WindowPlacement.h"

namespace eng { class VirtualClock; class RenderBackend; struct KeyPress; }
struct SDL_Window;

namespace app {

class ScenarioRunner;

class App : public RunnerHost {
public:
    explicit App(Options options);
    ~App() override;

    // Runs the mode the options ask for; returns the process exit status.
    int run();

    // RunnerHost.
    void runFor(double seconds) override;
    bool settle(double maxSeconds) override;
    void frames(int count) override;
    eng::Node* uiRoot() override;
    bool screenshot(const std::string& path, float scale, std::string& error) override;
    bool setClock(const std::string& iso, std::string& error) override;
    void restart() override;
    void pointerDown(eng::Vec2 design) override;
    void pointerMove(eng::Vec2 design) override;
    void pointerUp(eng::Vec2 design) override;
    eng::Node* hitTest(eng::Vec2 design) override;
    bool nodeText(eng::Node* node, std::string& text) override;

    ScenarioRunner& runner() { return *_runner; }
    // The run ends with this status whatever else happens (2: a data file could not be used).
    void stopWithStatus(int status) { _fatalStatus = status; }
    const Options& options() const { return _options; }

private:
    bool startEngine(std::string& error);
    void stopEngine();
    void startGame();
    void stopGame();
    float headlessFrameSeconds() const;
    int runWindow();
    int runHeadless();
    // The window loop's clock between frames.
    struct WindowPace {
        std::uint64_t last = 0;
        double freq = 1;
        // The window's place is stored a second after the player last moved or resized it, so a
        // run that ends without a clean quit still opens where it was left.
        double placeChangedAt = -1;
    };
    // One frame of the window's loop; returns the pace the next frame keeps (seconds).
    double windowFrame(WindowPace& pace);
    // F11 and Alt+Enter toggle full screen (headless: only the state and its log line).
    bool windowKey(const eng::KeyPress& key);
    static void nameTheApp();
    static const char* windowTitle();
    // A start by the player (not headless, not a scenario): failures are shown in a message box.
    bool playerWindow() const;
    void logRunHeader(std::uint64_t seed) const;
    void logWindowLines(const std::string& videoDriver) const;
    // Opens the window where it was left (or at the fitted size); rememberWindow() stores it.
    // False with `error` (and the player's message) when there is no display to open it on.
    bool openWindow(std::string& error);
    static void setWindowIcon(SDL_Window* window);
    static double nowSeconds();
    // The windowed place as stored: the frame's corner and the client area's size.
    WindowRect windowedNow() const;
    // Moves and shrinks the window so that it and its frame lie on the screen it is on.
    void fitOnScreen();
    void raiseWindow();
    void rememberWindow();
    void setFullscreen(bool on);
    // The fit waits for the window manager: after the window opens or leaves full screen, and
    // until it has not moved for a moment.
    static constexpr double kFitDelaySeconds = 0.5, kFitSettleSeconds = 0.3;

    Options _options;
    std::unique_ptr<ScenarioRunner> _runner;
    eng::VirtualClock* _virtualClock = nullptr;  // owned by eng::Clock when installed
    bool _fullscreen = false;
    WindowRect _windowed;  // place and size out of full screen
    std::string _shownTitle;
    double _fitDueAt = -1;  // when the window is next fitted on its screen (-1: not pending)
    std::string _dataDir;
    std::string _startMessage;  // why the start failed, in the player's script
    DataFolderLock _lock;
    std::unique_ptr<eng::RenderBackend> _shotRenderer;
    int _fatalStatus = 0;  // headless frames, made on the first shot
};

}  // namespace app
