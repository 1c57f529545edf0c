#pragma once
// The state of a skeleton at one moment of one animation: every bone's world transform (in the
// skeleton's space, the graphic's node origin) and every slot's picture and colour.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

struct SlotPose {
    const std::string* image = nullptr;  // null or empty: nothing shown
    Color color{1, 1, 1, 1};
};

class SkeletonPose {
public:
    // Poses `data` at `time` seconds of `anim` (null: the setup pose). The time is taken as it
    // is: the caller wraps or clamps it (see animationTime).
    void compute(const SkeletonData& data, const SkeletonAnimation* anim, float time);
    // Time within the animation for a play head: wrapped when looping, else held at the end.
    static float animationTime(const SkeletonAnimation& anim, double playHead, bool loop);

    const std::vector<Affine>& boneWorld() const { return _world; }
    const std::vector<SlotPose>& slots() const { return _slots; }
    const Affine& bone(int i) const { return _world[static_cast<size_t>(i)]; }

private:
    struct Local {
        float x, y, rotation, scaleX, scaleY;
    };
    std::vector<Local> _local;
    std::vector<Affine> _world;
    std::vector<SlotPose> _slots;
};

}  // namespace eng
