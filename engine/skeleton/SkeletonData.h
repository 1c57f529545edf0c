#pragma once
// A skeleton read from our JSON format (SkeletonFormat.md beside this file): bones in parent-first
// order, slots in draw order, and named animations with keyed bone and slot timelines. The data
// is shared by every graphic that shows it; the pictures its slots name are handed in by the
// asset store (setImage or resolveImages) under the paths the file gives.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Props.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

// How a key moves on to the next one.
enum class KeyCurve { Linear, Stepped, Smooth };

template <class T>
struct SkeletonKey {
    float time = 0;
    T value{};
    KeyCurve curve = KeyCurve::Linear;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for a root bone
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string image;          // path relative to the skeleton file; empty: nothing shown
    Vec2 pivot{0.5f, 0.5f};     // point of the picture (0..1) placed at the bone's origin + offset
    Vec2 offset{0, 0};          // in the bone's space
    std::optional<Vec2> size;   // unset: the picture's own size in pixels
    Color color{1, 1, 1, 1};
};

// Keys of one bone: rotation (degrees, added to the bone's), translation (added) and scale
// (multiplied).
struct BoneTimeline {
    int bone = 0;
    std::vector<SkeletonKey<float>> rotate;
    std::vector<SkeletonKey<Vec2>> translate;
    std::vector<SkeletonKey<Vec2>> scale;
};

// Keys of one slot: the picture it shows (stepped; empty hides it) and its colour.
struct SlotTimeline {
    int slot = 0;
    std::vector<SkeletonKey<std::string>> attachment;
    std::vector<SkeletonKey<Color>> color;
};

struct SkeletonAnimation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

class SkeletonData {
public:
    // Reads and checks a skeleton; null with a message naming the faulty entry on error.
    static std::shared_ptr<SkeletonData> parse(const Json& json, std::string& error);

    const std::vector<BoneData>& bones() const { return _bones; }
    const std::vector<SlotData>& slots() const { return _slots; }
    const std::vector<SkeletonAnimation>& animations() const { return _animations; }
    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    const SkeletonAnimation* findAnimation(const std::string& name) const;

    // Every picture the skeleton can show (setup and attachment keys), each once, in file order.
    const std::vector<std::string>& imagePaths() const { return _imagePaths; }
    void setImage(const std::string& path, SpritePtr sprite);
    SpritePtr image(const std::string& path) const;
    // Asks `resolver` for every picture; returns the paths it could not give.
    std::vector<std::string> resolveImages(const std::function<SpritePtr(const std::string&)>& resolver);

private:
    void notePath(const std::string& path);

    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<SkeletonAnimation> _animations;
    std::vector<std::string> _imagePaths;
    std::map<std::string, SpritePtr> _images;
};

}  // namespace eng
