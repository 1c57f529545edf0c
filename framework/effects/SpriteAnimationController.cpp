/*
 * Steps the node's image through a list of sprites by the game clock. Template values fill the
 * list, the first showing checks it and may start playback, and each update advances by at most
 * one frame.
 */
#include "framework/effects/SpriteAnimationController.h"

#include "engine/assets/Props.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace fw {

void SpriteAnimationController::Play() {
    isPlaying = true;
    // The first change comes one full interval after this call; currentFrameIndex is kept, so
    // playback goes on from where it stood.
    lastFrameTime = static_cast<float>(eng::Time::time);
}

void SpriteAnimationController::onFirstShown() {
    frameImage = node()->getComponent<eng::Image>();
    if (frames.empty()) {
        eng::Log::error("No frames assigned to the animation.");
        setEnabled(false);
        return;
    }
    if (playOnLoad) Play();
}

void SpriteAnimationController::onUpdate(float) {
    if (!isPlaying || frames.empty() || frameRate <= 0) return;
    const float now = static_cast<float>(eng::Time::time);
    // One frame at most per rendered frame, even after a long hitch.
    if (now < lastFrameTime + 1.0f / frameRate) return;
    // Counts from now, not from the missed due time: at 10 frames per second a 0.35 s hitch costs
    // one step, and the next is due 0.1 s later.
    lastFrameTime = now;
    currentFrameIndex = (currentFrameIndex + 1) % static_cast<int>(frames.size());
    if (frameImage) frameImage->sprite = frames[static_cast<size_t>(currentFrameIndex)];
}

void SpriteAnimationController::readProps(const eng::Props& p) {
    playOnLoad = p.getBool("playOnLoad", playOnLoad);
    frameRate = p.getFloat("frameRate", frameRate);
    if (p.has("frameSprites") && p.json()["frameSprites"].is_array()) {
        // A given array replaces the whole list; entries that are not strings or yield no sprite
        // are skipped, which shifts later indexes.
        frames.clear();
        for (const auto& a : p.json()["frameSprites"])
            if (a.is_string())
                if (auto s = p.sprite(a.get<std::string>())) frames.push_back(std::move(s));
    }
}

}  // namespace fw
