#pragma once
// The intro of the first launch: night-blue comic panels fade in one after another with short
// captions, sounds and two shakes, about 28 seconds in all, and then the game starts. A skip
// button appears after 3 seconds.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng {
class Node;
class Sequence;
}  // namespace eng

class StoryAnimation : public fw::IView {
public:
    static constexpr float kSkipDelay = 3.0f;
    static constexpr int kImageCount = 18;

    // Starts the game (opens the home page and the main tick). The app sets it at boot; the
    // game layer cannot reach the main scene itself.
    static inline std::function<void()> startGame;

    eng::Weak<eng::Node> part1, part2, btnSkip;
    std::array<eng::Weak<eng::Node>, kImageCount> imgs;  // img1 .. img18

    // The waits between the timeline's steps, in order; their sum is the story's length.
    static const std::array<float, 20>& stepWaits();
    static float totalLength();

    void ShowSkip();
    void OnClickSkip(eng::Node*);
    // Shakes a node around its place for `duration` seconds by up to 10 x `magnitude` units.
    static void ShakePart(eng::Node* n, float duration, float magnitude);

    void onFirstShown() override;
    void onDestroyed() override;
    const eng::FieldTable* fields() const override;

private:
    void runStep(int step);
    eng::Node* img(int n) const { return n >= 1 && n <= kImageCount ? imgs[static_cast<size_t>(n - 1)].get() : nullptr; }
    void fadeIn(int n, float seconds, std::function<void()> done = nullptr);
    void caption(int n, int textId);
    void StartGame();

    std::shared_ptr<eng::Sequence> _timeline;
    bool _started = false;
};
