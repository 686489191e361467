/*
 * Maps linear progress to eased progress through a table with one row a curve, holding a shape
 * function, its default parameter and the curve that mirrors it. A lookup uses the enumerator's
 * value as the index, so the table and the enum must keep the same order. Progress of exactly 0 or
 * 1 is returned before any shape runs. Other values are not clamped, so a shape may be given
 * progress outside 0..1.
 */
#include "engine/actions/EaseCurve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;  // about 10 % past the end
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;

// --- The shapes, each written once. `p` is the rate or period where the shape has one. ------------

float powerIn(float t, float rate) {
    return std::pow(t, rate);
}
float powerOut(float t, float rate) {
    // The In shape turned about the centre: with rate 2, t = 0.5 gives 0.75 where In gives 0.25.
    return 1 - std::pow(1 - t, rate);
}
float powerInOut(float t, float rate) {
    // Each half is a half-size copy of In or Out, and they meet at 0.5: with rate 2, t = 0.25
    // gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? 0.5f * std::pow(2 * t, rate) : 1 - 0.5f * std::pow(2 - 2 * t, rate);
}

float sineIn(float t, float) {
    return 1 - std::cos(t * kPi / 2);
}
float sineOut(float t, float) {
    return std::sin(t * kPi / 2);
}
float sineInOut(float t, float) {
    return 0.5f * (1 - std::cos(t * kPi));
}

float exponentialIn(float t, float) {
    // At t = 0 this is 1/1024, not 0, so it needs the pinned ends in easeProgress.
    return std::exp2(10 * (t - 1));
}
float exponentialOut(float t, float) {
    return 1 - std::exp2(-10 * t);
}
float exponentialInOut(float t, float) {
    return t < 0.5f ? 0.5f * std::exp2(10 * (2 * t - 1)) : 1 - 0.5f * std::exp2(-10 * (2 * t - 1));
}

float backIn(float t, float) {
    // Negative until t reaches about 0.63, so the motion first backs away from its goal: t = 0.5
    // gives about -0.088.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}
float backOut(float t, float) {
    float u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}
float backInOut(float t, float) {
    constexpr float s = kBackInOutOvershoot;
    float u = 2 * t;
    if (u < 1) return 0.5f * u * u * ((s + 1) * u - s);
    // Moves the second half to -1..0, where the Out form of the curve ends at 0 offset from 1.
    u -= 2;
    return 0.5f * (u * u * ((s + 1) * u + s) + 2);
}

float elasticIn(float t, float period) {
    float u = t - 1;
    // The quarter-period shift puts a crest at the end: at t = 1 the sine is -1 and the result 1.
    // The power of two lets the swings grow from almost nothing.
    return -std::exp2(10 * u) * std::sin((u - period / 4) * 2 * kPi / period);
}
float elasticOut(float t, float period) {
    return std::exp2(-10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}
float elasticInOut(float t, float period) {
    float u = 2 * t - 1;
    float wave = std::sin((u - period / 4) * 2 * kPi / period);
    // Both halves give 0.5 at u = 0, where the wave is -1, so the curve has no jump there.
    return u < 0 ? -0.5f * std::exp2(10 * u) * wave : 0.5f * std::exp2(-10 * u) * wave + 1;
}

float bounceOut(float t, float) {
    // Four parabolas, each bounce lower than the last.
    constexpr float k = 7.5625f;
    // 7.5625 is 2.75 squared, so this first parabola reaches exactly 1 at t = 1 / 2.75.
    if (t < 1 / 2.75f) return k * t * t;
    if (t < 2 / 2.75f) {
        // Centres t on this bounce, which spans 1 / 2.75 to 2 / 2.75: it dips to 0.75 in the
        // middle and is back at 1 at both edges. The later bounces work the same way with
        // shallower dips.
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}
float bounceIn(float t, float) {
    return 1 - bounceOut(1 - t, 0);
}
float bounceInOut(float t, float) {
    return t < 0.5f ? 0.5f * bounceIn(2 * t, 0) : 0.5f * bounceOut(2 * t - 1, 0) + 0.5f;
}

float circleIn(float t, float) {
    // The floor matters when progress overshoots: t = 1.1 would take the root of -0.21 and give
    // NaN.
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float circleOut(float t, float) {
    float u = t - 1;
    return std::sqrt(std::max(0.0f, 1 - u * u));
}
float circleInOut(float t, float) {
    return t < 0.5f ? 0.5f * circleIn(2 * t, 0) : 0.5f * circleOut(2 * t - 1, 0) + 0.5f;
}

// --- The table ------------------------------------------------------------------------------

struct CurveRow {
    float (*shape)(float t, float parameter);
    float parameter;
    bool callerParameter;  // whether a rate or period given by the caller replaces `parameter`
    // The curve that mirroredCurve returns; in-out rows name themselves.
    EaseCurve mirror;
};

using C = EaseCurve;
// In the order of the enum. The named powers reuse the power shapes with a fixed rate, so a rate
// from the caller changes In but not QuadraticIn.
constexpr std::array<CurveRow, 33> kCurves{{
    {powerIn, 2, true, C::Out},
    {powerOut, 2, true, C::In},
    {powerInOut, 2, true, C::InOut},
    {sineIn, 0, false, C::SineOut},
    {sineOut, 0, false, C::SineIn},
    {sineInOut, 0, false, C::SineInOut},
    {exponentialIn, 0, false, C::ExponentialOut},
    {exponentialOut, 0, false, C::ExponentialIn},
    {exponentialInOut, 0, false, C::ExponentialInOut},
    {backIn, 0, false, C::BackOut},
    {backOut, 0, false, C::BackIn},
    {backInOut, 0, false, C::BackInOut},
    {elasticIn, kElasticPeriod, true, C::ElasticOut},
    {elasticOut, kElasticPeriod, true, C::ElasticIn},
    {elasticInOut, kElasticPeriod * 1.5f, true, C::ElasticInOut},
    {bounceIn, 0, false, C::BounceOut},
    {bounceOut, 0, false, C::BounceIn},
    {bounceInOut, 0, false, C::BounceInOut},
    {powerIn, 2, false, C::QuadraticOut},
    {powerOut, 2, false, C::QuadraticIn},
    {powerInOut, 2, false, C::QuadraticInOut},
    {powerIn, 3, false, C::CubicOut},
    {powerOut, 3, false, C::CubicIn},
    {powerInOut, 3, false, C::CubicInOut},
    {powerIn, 4, false, C::QuarticOut},
    {powerOut, 4, false, C::QuarticIn},
    {powerInOut, 4, false, C::QuarticInOut},
    {powerIn, 5, false, C::QuinticOut},
    {powerOut, 5, false, C::QuinticIn},
    {powerInOut, 5, false, C::QuinticInOut},
    {circleIn, 0, false, C::CircleOut},
    {circleOut, 0, false, C::CircleIn},
    {circleInOut, 0, false, C::CircleInOut},
}};
// Checks the number of rows, not their order, and takes CircleInOut to be the last enumerator.
static_assert(kCurves.size() == static_cast<std::size_t>(EaseCurve::CircleInOut) + 1, "one row a curve");

const CurveRow& rowOf(EaseCurve curve) {
    // There is no range check, so the value must be one of the declared curves.
    return kCurves[static_cast<std::size_t>(curve)];
}

}  // namespace

float easeProgress(EaseCurve curve, float t) {
    return easeProgress(curve, t, rowOf(curve).parameter);
}

float easeProgress(EaseCurve curve, float t, float parameter) {
    // Pinned here rather than in every shape: several land a hair off at their ends in float.
    if (t == 0 || t == 1) return t;
    // In at t = 0.5 with rate 3 gives 0.125; with rate 0 it falls back to 2 and gives 0.25.
    const CurveRow& row = rowOf(curve);
    // A rate or period of 0 or less means nothing: the curve's own stands in.
    return row.shape(t, row.callerParameter && parameter > 0 ? parameter : row.parameter);
}

float defaultEaseParameter(EaseCurve curve) {
    return rowOf(curve).parameter;
}

EaseCurve mirroredCurve(EaseCurve curve) {
    return rowOf(curve).mirror;
}

}  // namespace engine
