#pragma once
// A wiggle for round buttons: turns a node to +angle, -angle, +angle and back to 0, rests, and
// repeats without end. The animation is built paused; it starts on PlayAnimation, or by itself
// `delay` seconds after the node is first shown when autoPlay is set.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace eng {
class Node;
class Sequence;
}  // namespace eng

class ButtonRotate : public eng::Component {
public:
    eng::Weak<eng::Node> buttonRect;  // the node to turn; its own node when the template names none
    float rotateDuration = 0.5f;
    float pauseDuration = 1.0f;
    float rotateAngle = 10.0f;
    bool autoPlay = false;
    float delay = 0;
    std::shared_ptr<eng::Sequence> mySequence;

    // Starts or resumes the wiggle when it is not playing.
    void PlayAnimation();
    // Holds it where it is when it is playing.
    void PauseAnimation();
    bool isPlaying() const;

    void onFirstShown() override;
    void onDestroyed() override;
    void readProps(const eng::Props& props) override;
    const eng::FieldTable* fields() const override;

private:
    void ensureSequence();
};
