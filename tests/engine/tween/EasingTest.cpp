/*
 * Checks the easing curves as plain functions of progress, and the mapping between curves and
 * their names. One table of curves and hand-computed midpoints drives both the value test and the
 * name test, so a curve missing from it is covered by neither. A separate test ties In and Out
 * curves together by symmetry, which catches errors that the end points and the midpoint alone
 * would let through.
 */
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"

using namespace eng;

namespace {
// One curve with its expected value at half time. Back and elastic curves leave the 0 to 1 range
// here, so the value must not be assumed to lie within it.
struct Mid {
    Ease ease;
    float atHalf;
};
// Values of each curve at t = 0.5, worked out from the curve formulas by hand.
const Mid kMidpoints[] = {
    {Ease::Linear, 0.5f},         {Ease::InSine, 0.2928932f},   {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},      {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},      {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},     {Ease::InQuart, 0.0625f},     {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},     {Ease::InQuint, 0.03125f},    {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},     {Ease::InExpo, 0.03125f},     {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},      {Ease::InCirc, 0.1339746f},   {Ease::OutCirc, 0.8660254f},
    {Ease::InOutCirc, 0.5f},      {Ease::InBack, -0.0876975f},  {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},      {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f},   {Ease::InBounce, 0.234375f},  {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};
}  // namespace

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndHasItsMidpoint) {
    for (const Mid& m : kMidpoints) {
        // Puts the curve's name in any failure message, since all curves share these checks.
        SCOPED_TRACE(Easing::name(m.ease));
        EXPECT_FLOAT_EQ(Easing::evaluate(m.ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::evaluate(m.ease, 1.0f), 1.0f);
        EXPECT_NEAR(Easing::evaluate(m.ease, 0.5f), m.atHalf, 1e-5f);
        // Out of range input is clamped rather than extrapolated.
        EXPECT_FLOAT_EQ(Easing::evaluate(m.ease, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::evaluate(m.ease, 1.5f), 1.0f);
    }
}

// An Out curve is its In curve turned by half a circle: In(t) = 1 - Out(1 - t). For the quadratic
// pair at t = 0.3 that is 0.09 = 1 - 0.91. The sample times avoid 0.5, which the table already
// covers.
TEST(Easing, InAndOutCurvesMirrorEachOther) {
    const Ease pairs[][2] = {{Ease::InQuad, Ease::OutQuad}, {Ease::InCubic, Ease::OutCubic}, {Ease::InBack, Ease::OutBack},
                             {Ease::InBounce, Ease::OutBounce}, {Ease::InElastic, Ease::OutElastic}, {Ease::InCirc, Ease::OutCirc}};
    for (auto& p : pairs)
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) {
            SCOPED_TRACE(Easing::name(p[0]));
            EXPECT_NEAR(Easing::evaluate(p[0], t), 1.0f - Easing::evaluate(p[1], 1.0f - t), 1e-5f);
        }
}

TEST(Easing, NamesRoundTripAndUnknownNamesAreRefused) {
    for (const Mid& m : kMidpoints) {
        // Reset for each curve, so that a parse which succeeds without writing a result fails for
        // every curve but Linear.
        Ease back = Ease::Linear;
        ASSERT_TRUE(Easing::parse(Easing::name(m.ease), back));
        EXPECT_EQ(back, m.ease);
    }
    // Starts from a value that is not the first curve in the table, to show that a refused or null
    // name leaves the caller's variable as it was.
    Ease e = Ease::OutBack;
    EXPECT_FALSE(Easing::parse("OutWobble", e));
    EXPECT_FALSE(Easing::parse(nullptr, e));
    EXPECT_EQ(e, Ease::OutBack);
}
