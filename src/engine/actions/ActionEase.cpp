/*
 * Plays an inner action with reshaped progress: the base class counts the time and calls update(),
 * which passes the eased value straight to the inner action's update(), bypassing its step().
 */
#include "engine/actions/ActionEase.h"

#include "engine/core/Log.h"

namespace engine {

ActionEase* ActionEase::create(EaseCurve curve, ActionInterval* action) {
    return create(curve, action, defaultEaseParameter(curve));
}

ActionEase* ActionEase::create(EaseCurve curve, ActionInterval* action, float parameter) {
    ENGINE_ASSERT(action != nullptr, "an ease needs an action to ease");
    if (!action) return nullptr;
    return makeAutoreleased<ActionEase>(curve, action, parameter);
}

bool ActionEase::init(EaseCurve curve, ActionInterval* action, float parameter) {
    curve_ = curve;
    inner_ = action;
    parameter_ = parameter;
    return initWithDuration(action->getDuration());
}

ActionEase* ActionEase::clone() const {
    return create(curve_, inner_->clone(), parameter_);
}

ActionEase* ActionEase::reverse() const {
    ActionInterval* back = inner_->reverse();
    // An inner action without a reverse gives null here, before create() could assert on it.
    return back ? create(mirroredCurve(curve_), back, parameter_) : nullptr;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

void ActionEase::stop() {
    if (innerRunning_) {
        // Cleared before the call, so the inner action is stopped once per start even if stop() is
        // entered again.
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    inner_->update(easeProgress(curve_, t, parameter_));
}

}  // namespace engine
