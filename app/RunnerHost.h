#pragma once
// What the scenario runner needs from the running game; the app implements it.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace eng { class Node; }

namespace app {

class RunnerHost {
public:
    virtual ~RunnerHost() = default;
    virtual void runFor(double seconds) = 0;             // frames for that much game time
    virtual bool settle(double maxSeconds) = 0;          // false when still busy at the bound
    virtual void frames(int count) = 0;
    virtual eng::Node* uiRoot() = 0;
    // `scale` below 1 writes a smaller picture of the same frame (for docs).
    virtual bool screenshot(const std::string& path, float scale, std::string& error) = 0;
    virtual bool setClock(const std::string& iso, std::string& error) = 0;
    virtual void restart() = 0;
    // Pointer at a point in design units of the UI root.
    virtual void pointerDown(eng::Vec2 design) = 0;
    virtual void pointerMove(eng::Vec2 design) = 0;
    virtual void pointerUp(eng::Vec2 design) = 0;
    // The node the pointer would hit at a design point (null: none).
    virtual eng::Node* hitTest(eng::Vec2 design) = 0;
    // Text shown by a node (its text label), or false when it has none.
    virtual bool nodeText(eng::Node* node, std::string& text) = 0;
};

}  // namespace app
