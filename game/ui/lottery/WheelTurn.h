#pragma once
// The turn shared by both prize wheels: from the wheel's current angle clockwise to the rest
// angle of the drawn segment (more than five turns, 5.2 s, OutCubic), with the wheel's sound.
#include <functional>
#include <memory>

#include "engine/tween/Tweens.h"

namespace eng {
class Node;
}

namespace lottery {

constexpr float kSpinSeconds = 5.2f;

// Starts the turn and returns it; `done` runs when the wheel comes to rest.
std::shared_ptr<eng::FloatTween> turnWheel(eng::Node* wheel, float segmentAngle, std::function<void()> done);

}  // namespace lottery
