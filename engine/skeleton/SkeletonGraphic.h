#pragma once
// Shows a skeleton on a node and plays its animations by name. The skeleton's origin sits at the
// node's pivot; each slot's picture is drawn with its bone's transform, in slot order.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"

namespace eng {

class SkeletonGraphic : public Component {
public:
    // Template values: the animation to play once data is set, whether it loops, its speed.
    bool loop = true;
    float timeScale = 1;
    Color color{1, 1, 1, 1};  // multiplies every slot's colour (fades work on it)

    // Sets the skeleton (from code or the asset store). Plays the chosen animation, if any,
    // from its start; otherwise shows the setup pose.
    void setData(std::shared_ptr<SkeletonData> data);
    const std::shared_ptr<SkeletonData>& data() const { return _data; }
    // Plays an animation from its start. Without data the name is kept for when data comes;
    // an unknown name is logged, leaves the setup pose, and returns false.
    bool play(const std::string& name, bool loop = true);
    // Back to the setup pose.
    void stop();
    const std::string& animation() const { return _animation; }
    bool isPlaying() const { return _current != nullptr; }
    // Play head in seconds since play (timeScale applied), and the time within the animation.
    double playHead() const { return _playHead; }
    float animationTime() const;
    const SkeletonPose& pose() const { return _pose; }

    void onUpdate(float dt) override;
    void draw(Renderer& r, const Affine& world, float alpha) override;
    Color* tintColor() override { return &color; }
    void readProps(const Props& props) override;

private:
    void repose();

    std::shared_ptr<SkeletonData> _data;
    std::string _animation;
    const SkeletonAnimation* _current = nullptr;
    double _playHead = 0;
    SkeletonPose _pose;
};

}  // namespace eng
