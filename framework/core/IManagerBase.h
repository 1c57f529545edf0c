#pragma once
// The interface every service singleton shares, and the list that tears all services down
// again (tests and an in-process restart of the game).
#include <functional>
#include <string>
#include <vector>

namespace fw {

class IManagerBase {
public:
    virtual ~IManagerBase() = default;
    // Runs the service's own initialisation once.
    virtual void Init() = 0;
    virtual void OnInit() {}
    virtual void OnTerminate() {}
    // 1 hides the service's node from a scene-tree listing, 0 leaves it visible.
    virtual int GetHideFlag() { return 1; }
    // True when the service's node survives the loading of a new scene.
    virtual bool DestoryOnLoad() { return true; }

    // Every service created registers its teardown here; terminateAll() runs them newest first
    // and forgets them, so the next Create() starts from scratch.
    static void registerTeardown(const void* service, std::function<void()> teardown,
                                 std::function<void()> onAppQuit = {});
    static void forgetTeardown(const void* service);
    static void terminateAll();
    // Tells every live service that the application is quitting (OnAppQuit of component services).
    static void appQuitAll();
};

// "ChatView" for fw::ChatView and the like: the name a service's node is given.
std::string shortTypeName(const char* mangled);

}  // namespace fw
