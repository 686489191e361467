/*
 * Runs the inner action on mirrored progress: a t of 0.25 here reaches it as 0.75, over the same
 * duration.
 */
#include "engine/actions/ReverseTime.h"

#include "engine/core/Log.h"

namespace engine {

ReverseTime* ReverseTime::create(ActionInterval* action) {
    ENGINE_ASSERT(action != nullptr, "a reversed action needs an action");
    if (!action) return nullptr;
    return makeAutoreleased<ReverseTime>(action);
}

bool ReverseTime::init(ActionInterval* action) {
    inner_ = action;
    return initWithDuration(action->getDuration());
}

ReverseTime* ReverseTime::clone() const {
    return create(inner_->clone());
}

void ReverseTime::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

void ReverseTime::stop() {
    // The flag is cleared before the call, so a second stop, or one made from within the inner
    // stop, does not reach the inner action again.
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

}  // namespace engine
