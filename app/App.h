#pragma once
// The running program: sets up the engine once, boots the game, and drives frames in a window
// or headless (virtual time). It is also the scenario runner's host.
#include <memory>
#include <string>

#include "app/DataFolderLock.h"
#include "app/Options.h"
#include "app/RunnerHost.h"
#include "app/WindowPlacement.h"

namespace eng { class VirtualClock; class RenderBackend; struct KeyPress; }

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
    // F11 and Alt+Enter toggle full screen (headless: only the state and its log line).
    bool windowKey(const eng::KeyPress& key);
    static void nameTheApp();
    static const char* windowTitle();
    // Opens the window where it was left (or at the fitted size); rememberWindow() stores it.
    bool openWindow();
    void rememberWindow();
    void setFullscreen(bool on);

    Options _options;
    std::unique_ptr<ScenarioRunner> _runner;
    eng::VirtualClock* _virtualClock = nullptr;  // owned by eng::Clock when installed
    bool _fullscreen = false;
    WindowRect _windowed;  // place and size out of full screen
    std::string _shownTitle;
    DataFolderLock _lock;
    std::unique_ptr<eng::RenderBackend> _shotRenderer;
    int _fatalStatus = 0;  // headless frames, made on the first shot
};

}  // namespace app
