#pragma once
// What both prize wheels share: the start (free, or after a video watched to its end), the turn
// from the wheel's current angle clockwise to the rest angle of the drawn segment (more than
// five turns, 5.2 s, OutCubic, with the wheel's sound), the close that stops a turn, and the
// showing of a prize the records already hold once the wheel comes to rest.
#include <functional>
#include <memory>

#include "engine/core/Weak.h"
#include "engine/tween/Tweens.h"
#include "game/config/VID.h"
#include "game/datas/LotteryRules.h"

namespace eng {
class Node;
}

namespace lottery {

constexpr float kSpinSeconds = 5.2f;

class WheelTurn {
public:
    bool running() const { return _prize.seq > 0 && _tween != nullptr; }

    // Turns `wheel` to rest on `angle` for the stored `prize`; `atRest` runs when it stops.
    void start(eng::Node* wheel, float angle, const Prize& prize, std::function<void(const Prize&)> atRest);
    // The turn stops where it is; its prize, already stored, is shown at once. False when no
    // turn was running.
    bool stop();

private:
    std::shared_ptr<eng::FloatTween> _tween;
    std::shared_ptr<char> _alive = std::make_shared<char>();  // the turn's end finds its owner gone
    Prize _prize;
    std::function<void(const Prize&)> _atRest;
};

// Runs `spin` at once when the spin is free, else after a rewarded video watched to its end
// (reported as `adEvent`); nothing happens when the video is closed early.
void startSpin(bool paid, const char* adEvent, std::function<void()> spin);

// Shows a stored prize: "+N" gold or coins and the counter's pieces for it, or the special
// prize's popup (over `opener`) and then what it changed.
void showPrize(const Prize& prize, VID opener);

}  // namespace lottery
