#pragma once
// Frame-by-frame animation of the image on the same node (bees, the cleaning sparkle).
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng { class Image; }

namespace fw {

class SpriteAnimationController : public eng::Component {
public:
    bool playOnLoad = false;
    std::vector<eng::SpritePtr> frames;
    float frameRate = 10;  // frames per second
    eng::Image* frameImage = nullptr;
    int currentFrameIndex = 0;
    bool isPlaying = false;
    float lastFrameTime = 0;  // game clock, seconds

    void Play();

    void onFirstShown() override;
    void onUpdate(float dt) override;
    void onDestroyed() override { isPlaying = false; }
    // Template values: "playOnLoad" (bool), "frameRate" (number), "frameSprites" (sprite addresses).
    void readProps(const eng::Props& props) override;
};

}  // namespace fw
