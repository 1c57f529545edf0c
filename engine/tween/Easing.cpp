/*
 * Maps progress from 0 to 1 onto eased progress, and converts between curve values and their
 * names. The curves are closed formulas; most In, Out and InOut forms are mirrored or halved
 * versions of one basic shape. Name lookup works purely by position in a table, so the table and
 * the enumeration must agree.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <cstring>

namespace eng {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;          // the usual overshoot of the Back curves (about 10%)
constexpr float kBackInOut = kBack * 1.525f;

float outBounce(float t) {
    // Four parabolic hops of falling height.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float power(float t, int p) {
    float r = 1;
    for (int i = 0; i < p; ++i) r *= t;
    return r;
}
float inPow(float t, int p) { return power(t, p); }
float outPow(float t, int p) { return 1 - power(1 - t, p); }
float inOutPow(float t, int p) {
    return t < 0.5f ? power(2 * t, p) / 2 : 1 - power(2 - 2 * t, p) / 2;
}

// An entry's index is the numeric value of its Ease, since name() and parse() cast between the
// two. Adding or moving an entry here needs the same change in the enumeration.
const char* const kNames[] = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};
constexpr int kCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));
}  // namespace

// Input is clamped to 0..1, but results are not: the Back and Elastic curves leave that range on
// the way, for instance InBack gives about -0.088 at 0.5.
float Easing::evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;  // also catches NaN
    // Pinning both ends matters for the exponential curves, whose formulas miss them: InExpo would
    // give about 0.001 at 0 and OutExpo about 0.999 at 1.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return inPow(t, 2);
        case Ease::OutQuad: return outPow(t, 2);
        case Ease::InOutQuad: return inOutPow(t, 2);
        case Ease::InCubic: return inPow(t, 3);
        case Ease::OutCubic: return outPow(t, 3);
        case Ease::InOutCubic: return inOutPow(t, 3);
        case Ease::InQuart: return inPow(t, 4);
        case Ease::OutQuart: return outPow(t, 4);
        case Ease::InOutQuart: return inOutPow(t, 4);
        case Ease::InQuint: return inPow(t, 5);
        case Ease::OutQuint: return outPow(t, 5);
        case Ease::InOutQuint: return inOutPow(t, 5);
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            const float c = kBackInOut;
            return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
        }
        // The power is the envelope that grows towards 1, and the sine swings inside it with a
        // period of 0.3 in t. The shift of 10.75 puts the sine at -1 for t = 1, so the curve
        // arrives at 1.
        case Ease::InElastic: {
            const float c = 2 * kPi / 3;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * c);
        }
        case Ease::OutElastic: {
            const float c = 2 * kPi / 3;
            return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * c) + 1;
        }
        case Ease::InOutElastic: {
            // A longer period, 0.225 in t. At t = 0.5 the sine is -1 and the power 1, so both
            // halves meet at 0.5.
            const float c = 2 * kPi / 4.5f;
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                            : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
        // The In form is the Out form turned around in both time and value.
        case Ease::InBounce: return 1 - outBounce(1 - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    // Reached only by a number that matches no case, for example one cast from an integer; it then
    // behaves as linear.
    return t;
}

const char* Easing::name(Ease ease) {
    const int i = static_cast<int>(ease);
    // An out-of-range value gives "Linear", in keeping with the fallback in evaluate.
    return i >= 0 && i < kCount ? kNames[i] : "Linear";
}

// The match is exact and case-sensitive. On failure `out` is left as it was, so a caller can
// preset its default.
bool Easing::parse(const char* name, Ease& out) {
    if (!name) return false;
    for (int i = 0; i < kCount; ++i)
        if (std::strcmp(kNames[i], name) == 0) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

}  // namespace eng
