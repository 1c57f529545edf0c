#pragma once
// Easing curves: map the linear progress of a tween (0..1) to the shaped progress it shows.
#include <functional>

namespace eng {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// A curve of the caller's own: progress 0..1 in, shaped progress out (may leave 0..1).
using EaseCurve = std::function<float(float)>;

class Easing {
public:
    // Every curve gives 0 at t = 0 and 1 at t = 1; t outside 0..1 is clamped.
    static float evaluate(Ease ease, float t);
    // Name used in data files and logs ("OutBack"); parse is the inverse, false when unknown.
    static const char* name(Ease ease);
    static bool parse(const char* name, Ease& out);
};

}  // namespace eng
