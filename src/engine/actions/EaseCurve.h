#pragma once

#include <cstdint>

namespace engine {

// How an eased action spends its time. Each curve maps progress 0 to 0 and 1 to 1; back and elastic
// curves overshoot on the way. In, Out and InOut take a rate (the power of t); the elastic ones a period.
enum class EaseCurve : uint8_t {
    In,
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    QuadraticIn,
    QuadraticOut,
    QuadraticInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuarticIn,
    QuarticOut,
    QuarticInOut,
    QuinticIn,
    QuinticOut,
    QuinticInOut,
    CircleIn,
    CircleOut,
    CircleInOut,
};

// The eased progress at t, with the curve's own default rate or period.
float easeProgress(EaseCurve curve, float t);
// The same with a rate or period of the caller's; curves that take neither ignore it.
float easeProgress(EaseCurve curve, float t, float parameter);
float defaultEaseParameter(EaseCurve curve);
// The curve that plays this one backwards: in becomes out and out in; in-out curves are their own mirror.
EaseCurve mirroredCurve(EaseCurve curve);

}  // namespace engine
