/*
 * Declares an action that takes over another action's duration and plays it with reshaped
 * progress, plus short names for the curves. create() builds it through init(), the inherited
 * step() turns time into progress, and update() hands the eased value to the inner action. The
 * Ease template only forwards to ActionEase::create(), so its aliases yield plain ActionEase
 * objects.
 */
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/EaseCurve.h"

namespace engine {

// Runs an action along an easing curve: same duration, progress reshaped.
class ActionEase : public ActionInterval {
public:
    // Takes the parameter from defaultEaseParameter(curve).
    static ActionEase* create(EaseCurve curve, ActionInterval* action);
    // `parameter` is the rate or period of the curves that take one.
    static ActionEase* create(EaseCurve curve, ActionInterval* action, float parameter);
    // The duration is read from the action once, here; changing the inner action's duration later
    // does not change the ease's.
    bool init(EaseCurve curve, ActionInterval* action, float parameter);

    // The inner action is cloned as well, so the copy and this ease can run on different targets.
    ActionEase* clone() const override;
    // The action reversed, along the mirrored curve.
    ActionEase* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    EaseCurve getCurve() const { return curve_; }
    float getParameter() const { return parameter_; }
    // The ease keeps its hold on the action; the caller gets a plain pointer.
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    EaseCurve curve_ = EaseCurve::In;
    float parameter_ = 0;
    // Held for as long as the ease needs it, because an autoreleased action could otherwise be
    // gone before the ease runs.
    Ptr<ActionInterval> inner_;
    // True from startWithTarget() until the next stop(), so an inner action that was never started
    // is not stopped.
    bool innerRunning_ = false;
};

// The named eases are one class with the curve filled in: EaseBackOut::create(action), EaseIn::create(action, 2).
template <EaseCurve Curve>
struct Ease {
    static ActionEase* create(ActionInterval* action) { return ActionEase::create(Curve, action); }
    // Curve is fixed at compile time: EaseIn::create(a, 2) becomes
    // ActionEase::create(EaseCurve::In, a, 2).
    static ActionEase* create(ActionInterval* action, float parameter) {
        return ActionEase::create(Curve, action, parameter);
    }
};

using EaseIn = Ease<EaseCurve::In>;
using EaseOut = Ease<EaseCurve::Out>;
using EaseInOut = Ease<EaseCurve::InOut>;
using EaseSineIn = Ease<EaseCurve::SineIn>;
using EaseSineOut = Ease<EaseCurve::SineOut>;
using EaseSineInOut = Ease<EaseCurve::SineInOut>;
using EaseExponentialIn = Ease<EaseCurve::ExponentialIn>;
using EaseExponentialOut = Ease<EaseCurve::ExponentialOut>;
using EaseExponentialInOut = Ease<EaseCurve::ExponentialInOut>;
using EaseBackIn = Ease<EaseCurve::BackIn>;
using EaseBackOut = Ease<EaseCurve::BackOut>;
using EaseBackInOut = Ease<EaseCurve::BackInOut>;
using EaseElasticIn = Ease<EaseCurve::ElasticIn>;
using EaseElasticOut = Ease<EaseCurve::ElasticOut>;
using EaseElasticInOut = Ease<EaseCurve::ElasticInOut>;
using EaseBounceIn = Ease<EaseCurve::BounceIn>;
using EaseBounceOut = Ease<EaseCurve::BounceOut>;
using EaseBounceInOut = Ease<EaseCurve::BounceInOut>;
using EaseQuadraticIn = Ease<EaseCurve::QuadraticIn>;
using EaseQuadraticOut = Ease<EaseCurve::QuadraticOut>;
using EaseQuadraticInOut = Ease<EaseCurve::QuadraticInOut>;
using EaseCubicIn = Ease<EaseCurve::CubicIn>;
using EaseCubicOut = Ease<EaseCurve::CubicOut>;
using EaseCubicInOut = Ease<EaseCurve::CubicInOut>;
using EaseQuarticIn = Ease<EaseCurve::QuarticIn>;
using EaseQuarticOut = Ease<EaseCurve::QuarticOut>;
using EaseQuarticInOut = Ease<EaseCurve::QuarticInOut>;
using EaseQuinticIn = Ease<EaseCurve::QuinticIn>;
using EaseQuinticOut = Ease<EaseCurve::QuinticOut>;
using EaseQuinticInOut = Ease<EaseCurve::QuinticInOut>;
using EaseCircleIn = Ease<EaseCurve::CircleIn>;
using EaseCircleOut = Ease<EaseCurve::CircleOut>;
using EaseCircleInOut = Ease<EaseCurve::CircleInOut>;

}  // namespace engine
