/*
 * Checks the easing curves first as plain functions and then wrapped round real actions.
 * easeProgress() turns a share of time into a share of progress; the tests fix its ends, its
 * mirror rule and sample values worked out from the formulas. The fixture tests then show the same
 * numbers as node positions and scales, including after reverse() and clone().
 */
#include <cmath>

#include "engine/actions/ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

class EaseTest : public ActionFixture {};

// The sweep over curves covers just what is listed here, so a new curve needs its own entry.
constexpr EaseCurve kEveryCurve[] = {
    EaseCurve::In,
    EaseCurve::Out,
    EaseCurve::InOut,
    EaseCurve::SineIn,
    EaseCurve::SineOut,
    EaseCurve::SineInOut,
    EaseCurve::ExponentialIn,
    EaseCurve::ExponentialOut,
    EaseCurve::ExponentialInOut,
    EaseCurve::BackIn,
    EaseCurve::BackOut,
    EaseCurve::BackInOut,
    EaseCurve::ElasticIn,
    EaseCurve::ElasticOut,
    EaseCurve::ElasticInOut,
    EaseCurve::BounceIn,
    EaseCurve::BounceOut,
    EaseCurve::BounceInOut,
    EaseCurve::QuadraticIn,
    EaseCurve::QuadraticOut,
    EaseCurve::QuadraticInOut,
    EaseCurve::CubicIn,
    EaseCurve::CubicOut,
    EaseCurve::CubicInOut,
    EaseCurve::QuarticIn,
    EaseCurve::QuarticOut,
    EaseCurve::QuarticInOut,
    EaseCurve::QuinticIn,
    EaseCurve::QuinticOut,
    EaseCurve::QuinticInOut,
    EaseCurve::CircleIn,
    EaseCurve::CircleOut,
    EaseCurve::CircleInOut,
};

struct KnownValue {
    EaseCurve curve;
    float t;
    float expected;
};

// Progress may leave the range 0 to 1: the back curves dip to -0.0802 and rise to 1.0877.
// BounceOut has two rows because 0.5 and 0.9 fall in different bounces.
const KnownValue kKnownValues[] = {
    {EaseCurve::QuadraticIn, 0.5f, 0.25f},       {EaseCurve::CubicOut, 0.5f, 0.875f},
    {EaseCurve::QuarticInOut, 0.25f, 0.03125f},  {EaseCurve::QuinticIn, 0.5f, 0.03125f},
    {EaseCurve::SineOut, 0.5f, 0.70711f},        {EaseCurve::SineInOut, 0.25f, 0.14645f},
    {EaseCurve::ExponentialOut, 0.5f, 0.96875f}, {EaseCurve::CircleIn, 0.5f, 0.13397f},
    {EaseCurve::BounceOut, 0.5f, 0.765625f},     {EaseCurve::BounceOut, 0.9f, 0.988125f},
    {EaseCurve::BackOut, 0.5f, 1.08770f},        {EaseCurve::BackIn, 0.3f, -0.0802f},
    {EaseCurve::ElasticOut, 0.15f, 1.35355f},    {EaseCurve::InOut, 0.25f, 0.125f},
};

}  // namespace

TEST(EaseCurveTest, EveryCurveStartsAtZeroEndsAtOneAndMirrorsItsReverse) {
    for (EaseCurve curve : kEveryCurve) {
        SCOPED_TRACE(static_cast<int>(curve));
        // The ends are compared exactly, because an eased action must land on its value without a
        // rounding error.
        EXPECT_EQ(easeProgress(curve, 0), 0);
        EXPECT_EQ(easeProgress(curve, 1), 1);
        EaseCurve mirror = mirroredCurve(curve);
        EXPECT_EQ(mirroredCurve(mirror), curve);
        for (float t = 0.05f; t < 1; t += 0.1f) {
            // For QuadraticIn at t = 0.25 the mirror must give 1 - 0.75 × 0.75 = 0.4375.
            EXPECT_NEAR(easeProgress(mirror, t), 1 - easeProgress(curve, 1 - t), 1e-4) << "at " << t;
        }
    }
}

TEST(EaseCurveTest, CurvesTakeTheirShapeFromTheirFormula) {
    for (const KnownValue& v : kKnownValues) {
        SCOPED_TRACE(static_cast<int>(v.curve));
        EXPECT_NEAR(easeProgress(v.curve, v.t), v.expected, 1e-4);
    }
}

TEST(EaseCurveTest, ARateOrPeriodChangesOnlyTheCurvesThatTakeOne) {
    // A rate of 3 gives 0.5 cubed, 0.125, while QuadraticIn ignores it and stays at 0.25.
    EXPECT_NEAR(easeProgress(EaseCurve::In, 0.5f, 3), 0.125f, 1e-6);
    EXPECT_NEAR(easeProgress(EaseCurve::QuadraticIn, 0.5f, 3), 0.25f, 1e-6);
    EXPECT_NE(easeProgress(EaseCurve::ElasticOut, 0.15f, 0.6f), easeProgress(EaseCurve::ElasticOut, 0.15f));
    // A period of zero stands for the default one.
    EXPECT_EQ(easeProgress(EaseCurve::ElasticOut, 0.15f, 0), easeProgress(EaseCurve::ElasticOut, 0.15f));
}

TEST_F(EaseTest, ABackOutScaleOvershootsAndSettlesExactlyOnItsValue) {
    node->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 2)));
    float highest = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        highest = std::max(highest, node->getScale());
    }
    // Progress at half time is already 1.0877, a scale of about 2.09.
    EXPECT_GT(highest, 2.05f);
    EXPECT_EQ(node->getScale(), 2);
}

TEST_F(EaseTest, AnEasedActionReversedRunsBackAlongTheMirroredCurve) {
    ActionInterval* out = EaseIn::create(MoveBy::create(0.5f, {100, 0}), 2);
    node->runAction(Sequence::create(out, out->reverse()));
    frames(15);
    // At rate 2, half the time gives 0.5 × 0.5, a quarter of the way.
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3);  // the way back starts fast: three quarters gone at its middle
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-3);
}

TEST_F(EaseTest, AClonedEaseKeepsItsCurveAndRate) {
    ActionEase* original = EaseOut::create(MoveBy::create(0.5f, {100, 0}), 3);
    node->runAction(original->clone());
    frames(15);
    // At rate 3 the middle is 1 - 0.125 = 0.875 of the way; a rate of 2 would give 75.
    EXPECT_NEAR(node->getPositionX(), 87.5f, 1e-3);
}
